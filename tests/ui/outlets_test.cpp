#include "ui/outlets.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/uikit/label.h"
#include "platform/uikit/text_field.h"

namespace {

TEST(Outlets, ClearingLetsGoOfEveryOutletGiven) {
    auto field = std::make_shared<uikit::TextField>();
    auto label = std::make_shared<uikit::Label>();
    std::shared_ptr<uikit::Label> missing;
    const std::weak_ptr<uikit::TextField> watched = field;
    ui::clearOutlets(field, label, missing);
    EXPECT_EQ(field, nullptr);
    EXPECT_EQ(label, nullptr);
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
