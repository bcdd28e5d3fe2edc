/*
 * Reads the root window and sends mouse events through Xlib and XTest, over one connection shared
 * by the functions here.
 */
#include "Screen.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <memory>

namespace test::screen
{
namespace
{
    Display* getDisplay()
    {
        // Opened at the first call and closed when the program ends; null if there is no display.
        static const std::unique_ptr<Display, int (*) (Display*)> display { XOpenDisplay (nullptr), XCloseDisplay };
        return display.get();
    }
} // namespace

std::vector<std::uint32_t> capture (int x, int y, int width, int height)
{
    const auto root = DefaultRootWindow (getDisplay());
    // Root window coordinates are those of the screen. XGetPixel below hides the image's byte
    // order and row padding.
    auto* image = XGetImage (getDisplay(), root, x, y, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;

    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back ((std::uint32_t) XGetPixel (image, column, row));

    XDestroyImage (image);
    return pixels;
}

void moveMouseTo (int x, int y)
{
    XTestFakeMotionEvent (getDisplay(), DefaultScreen (getDisplay()), x, y, CurrentTime);
    // Waits until the server has handled the event, so that a later capture cannot overtake it.
    // False keeps queued events.
    XSync (getDisplay(), False);
}

void setMouseButtonDown (bool isDown)
{
    XTestFakeButtonEvent (getDisplay(), Button1, isDown, CurrentTime);
    XSync (getDisplay(), False);
}

} // namespace test::screen
