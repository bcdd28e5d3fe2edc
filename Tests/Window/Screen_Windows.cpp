/*
 * Copies screen pixels through a GDI bitmap and moves the real mouse with cursor and input calls.
 */
#include "Screen.h"

#include <windows.h>

namespace test::screen
{

std::vector<std::uint32_t> capture (int x, int y, int width, int height)
{
    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof (BITMAPINFOHEADER);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height; // from the top down
    format.bmiHeader.biPlanes = 1;
    // With 32 bits a pixel the rows need no padding, so the bitmap can be read as one array.
    format.bmiHeader.biBitCount = 32;

    void* bits = nullptr;
    const auto desktop = GetDC (nullptr);
    const auto memory = CreateCompatibleDC (desktop);
    const auto bitmap = CreateDIBSection (desktop, &format, DIB_RGB_COLORS, &bits, nullptr, 0);

    SelectObject (memory, bitmap);
    BitBlt (memory, 0, 0, width, height, desktop, x, y, SRCCOPY);
    // GDI may batch its calls, and the pixels are read from memory directly, so the copy must have
    // finished.
    GdiFlush();

    const auto* first = static_cast<const std::uint32_t*> (bits);
    std::vector<std::uint32_t> pixels (first, first + width * height);

    // The context goes first, as a bitmap cannot be deleted while selected. The pixels were copied
    // before, because they are freed with the bitmap.
    DeleteDC (memory);
    DeleteObject (bitmap);
    ReleaseDC (nullptr, desktop);
    return pixels;
}

void moveMouseTo (int x, int y)
{
    SetCursorPos (x, y);
}

void setMouseButtonDown (bool isDown)
{
    INPUT input {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = isDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    // Carries no position: the button acts where the cursor stands, so move the mouse first.
    SendInput (1, &input, sizeof (input));
}

} // namespace test::screen
