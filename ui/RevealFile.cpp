#include "ui/RevealFile.h"

#if JUCE_LINUX

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// JUCE's revealToUser() hands the path to a shell here, and runs it if it is a program.
void quillmora::revealFile (const juce::File& file)
{
    const auto folder = file.isDirectory() ? file : file.getParentDirectory();

    if (! folder.isDirectory() || ! folder.getFullPathName().startsWithChar ('/'))
        return;

    // xdg-open may last as long as the browser does. setsid starts it and returns at once, which leaves the host
    // no child to wait for. Spawning, unlike forking, does not hold up a large host to copy its memory map.
    const char* arguments[] = { "setsid", "--fork", "xdg-open", folder.getFullPathName().toRawUTF8(), nullptr };
    pid_t child = 0;

    if (posix_spawnp (&child, arguments[0], nullptr, nullptr, const_cast<char**> (arguments), environ) == 0)
        while (waitpid (child, nullptr, 0) < 0 && errno == EINTR)
            continue;
}

#else

void quillmora::revealFile (const juce::File& file)
{
    file.revealToUser();
}

#endif
