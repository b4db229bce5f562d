// Where a window larger than the screen's available area is placed: its frame's top edge at
// the area's top and, when it is wider, its right edge, where the close box is, at the area's
// right; a window that fits stays where the window system proposed.

#include <gtest/gtest.h>

#include "frame/qt/window_placement.hpp"
#include "qt_printing.hpp"

namespace {

struct PlacementCase {
    const char* name;
    QSize frame;
    QRect available;
    QPoint proposed;
    QPoint expected;
};

// clang-format off
const PlacementCase kPlacements[] = {
    {"fitsWhereProposed",   {400, 300}, {0, 0, 640, 512},   {50, 40},   {50, 40}},
    {"fitsEvenOffTheArea",  {400, 300}, {0, 0, 640, 512},   {600, -20}, {600, -20}},
    {"widerRightEdgeRight", {711, 300}, {0, 0, 640, 512},   {0, 40},    {-71, 40}},
    {"tallerTopAtTheTop",   {400, 540}, {0, 0, 640, 512},   {50, 40},   {50, 0}},
    {"tallerStillInside",   {400, 540}, {0, 0, 640, 512},   {500, 40},  {240, 0}},
    {"bothBelowAPanel",     {711, 540}, {0, 30, 640, 482},  {0, 0},     {-71, 30}},
    {"areaNotAtTheOrigin",  {711, 300}, {100, 0, 640, 512}, {0, 0},     {29, 0}},
};
// clang-format on

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, FrameTopAndRightEdgeOnTheAreaWhenItDoesNotFit) {
    const PlacementCase& row = GetParam();
    EXPECT_EQ(frame::placeFrameWithin(row.frame, row.available, row.proposed), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Placement, testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
