#include "tests/module/Screen.h"

// In a file of its own, because these headers' macros collide with those of JUCE and GoogleTest.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <initializer_list>

std::uint32_t support::screenColourAt (int x, int y)
{
    Display* display = XOpenDisplay (nullptr);
    XImage* image = XGetImage (display, DefaultRootWindow (display), x, y, 1, 1, AllPlanes, ZPixmap);
    const auto colour = static_cast<std::uint32_t> (XGetPixel (image, 0, 0) & 0xffffff);

    XDestroyImage (image);
    XCloseDisplay (display);
    return colour;
}

void support::stirPointer()
{
    Display* display = XOpenDisplay (nullptr);

    for (const int dx : { 1, -1 })
        XWarpPointer (display, None, None, 0, 0, 0, 0, dx, 0);

    XCloseDisplay (display);
}
