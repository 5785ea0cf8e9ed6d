#include "tests/module/Screen.h"

// In a file of its own, because these headers' macros collide with those of JUCE and GoogleTest.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::uint32_t support::screenColourAt (int x, int y)
{
    Display* display = XOpenDisplay (nullptr);
    XImage* image = XGetImage (display, DefaultRootWindow (display), x, y, 1, 1, AllPlanes, ZPixmap);
    const auto colour = static_cast<std::uint32_t> (XGetPixel (image, 0, 0) & 0xffffff);

    XDestroyImage (image);
    XCloseDisplay (display);
    return colour;
}
