#include "ui/details_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/uikit/device.h"

namespace {

TEST(DetailsTable, RowsStackCaptionBesideValue) {
    uikit::View container({0, 0, 320, 400});
    ui::DetailsTable table(container, 10, 100, 300, ui::DetailsTable::Style{20, 100, 15});
    const auto first = table.addRow("Pc:");
    table.addGap();
    const auto given = std::make_shared<uikit::Label>();
    table.addRow("Vces:", given);
    ASSERT_EQ(container.subviews().size(), 4u);
    const auto caption = std::dynamic_pointer_cast<uikit::Label>(container.subviews()[0]);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Pc:");
    EXPECT_EQ(caption->frame(), (uikit::Rect{10, 100, 100, 20}));
    EXPECT_EQ(first->frame(), (uikit::Rect{114, 100, 196, 20}));
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(given->frame(), (uikit::Rect{114, 130, 196, 20}));
    EXPECT_DOUBLE_EQ(table.nextTop(), 150);
}

TEST(DetailsTable, APadGetsLargerRows) {
    uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Pad);
    const auto pad = ui::DetailsTable::styleForDevice();
    uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Phone);
    const auto phone = ui::DetailsTable::styleForDevice();
    EXPECT_GT(pad.rowHeight, phone.rowHeight);
    EXPECT_GT(pad.fontSize, phone.fontSize);
}

}  // namespace
