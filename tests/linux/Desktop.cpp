#include "tests/support/Desktop.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support
{
namespace
{

/** Starts a program that writes a line once it is ready, and returns that line. It ends with the test at the latest. */
juce::String startAndAwait (const char* command, std::vector<int>& processIds)
{
    int pipeEnds[2] = {};

    if (pipe2 (pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error ("no pipe");

    const int id = fork();

    if (id == 0)
    {
        prctl (PR_SET_PDEATHSIG, SIGTERM);
        dup2 (pipeEnds[1], STDOUT_FILENO);
        execl ("/bin/sh", "sh", "-c", command, nullptr);
        _exit (1);
    }

    close (pipeEnds[1]);
    juce::String line;

    for (char c = 0; read (pipeEnds[0], &c, 1) == 1 && c != '\n';)
        line += c;

    close (pipeEnds[0]);

    if (line.isEmpty())
        throw std::runtime_error (std::string ("cannot start: ") + command);

    processIds.push_back (id);
    return line;
}

} // namespace

Desktop::Desktop (Display display)
{
    if (display == Display::none)
        return;

    // JUCE unloads these when it shuts down, and the leak checker would take their caches for lost.
    for (const auto* library :
         { "libX11.so.6", "libXcursor.so.1", "libXext.so.6", "libXinerama.so.1", "libXrandr.so.2" })
        dlopen (library, RTLD_NOW | RTLD_NODELETE);

    const auto number =
        startAndAwait ("exec Xvfb -displayfd 1 -screen 0 1600x1400x24 -nolisten tcp -noreset 2>/dev/null", processIds);
    setenv ("DISPLAY", (":" + number).toRawUTF8(), 1);

    // JUCE's hosting needs the atoms that a window manager makes.
    startAndAwait ("exec openbox --sm-disable --startup 'echo ready' 2>/dev/null", processIds);
}

Desktop::~Desktop()
{
    for (; ! processIds.empty(); processIds.pop_back())
    {
        kill (processIds.back(), SIGTERM);
        waitpid (processIds.back(), nullptr, 0);
    }
}

juce::String dismissMessageBox()
{
    deliverMessages();

    auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());

    if (box == nullptr)
        return {};

    // JUCE describes the box as its title, a full stop and its message.
    auto text = box->getName() + ":" + box->getDescription().fromFirstOccurrenceOf (".", false, false);
    box->exitModalState (0);
    deliverMessages();
    return text;
}

} // namespace support
