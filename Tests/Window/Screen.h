#pragma once

#include <cstdint>
#include <vector>

/*  The real screen and mouse, through the window system. Free of JUCE, whose names clash with Xlib's. */
namespace test::screen
{

/** The pixels of an area, row by row, each as 0x??RRGGBB. */
std::vector<std::uint32_t> capture (int x, int y, int width, int height);

void moveMouseTo (int x, int y);
void setMouseButtonDown (bool isDown);

} // namespace test::screen
