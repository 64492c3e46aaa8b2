// Every field of the three searches: a typed value, written back and read again (as the next
// change of any field does), gives the same bound and so the same predicate.

#include "semiconductors/search_parameters.h"

#include <gtest/gtest.h>

#include "engine/calculator.h"

namespace {

TEST(SearchParameters, EveryEchoReadsBackAsTheSameBound) {
    Calculator calculator;
    for (const auto family :
         {semiconductors::Family::MOSFET, semiconductors::Family::IGBT, semiconductors::Family::Bipolar}) {
        const auto& table = semiconductors::searchFamily(family);
        for (const auto& parameter : table.parameters) {
            for (const char* typed : {"1.6", "0.4", "0.00005", "50000000", "300000", "12345", "0.0008", "150.5"}) {
                const double bound = ui::readBound(calculator, parameter.range, typed);
                const std::string echo = ui::echoText(parameter.range, bound);
                EXPECT_EQ(echo.find_first_of("eE"), std::string::npos) << parameter.prefix << " " << typed;
                const double again = ui::readBound(calculator, parameter.range, echo);
                EXPECT_EQ(again, bound) << parameter.prefix << " " << typed << " shown as " << echo;
                EXPECT_EQ(ui::predicateGroup(parameter.range, {again, 0, false}),
                          ui::predicateGroup(parameter.range, {bound, 0, false}));
            }
        }
    }
}

TEST(SearchParameters, TablesFollowTheirTagsAndGroupOrder) {
    const auto& igbt = semiconductors::searchFamily(semiconductors::Family::IGBT);
    ASSERT_EQ(igbt.parameters.size(), 8u);
    for (std::size_t i = 0; i < igbt.parameters.size(); ++i) EXPECT_EQ(igbt.parameters[i].tag, static_cast<int>(i));
    // C_IES before f in the predicate.
    EXPECT_EQ(igbt.predicateOrder, (std::vector<int>{0, 1, 2, 3, 4, 6, 5, 7}));
    EXPECT_EQ(semiconductors::searchFamily(semiconductors::Family::MOSFET).parameters.size(), 10u);
    EXPECT_FALSE(semiconductors::searchFamily(semiconductors::Family::Bipolar).parameters[6].hasBlankToggle);
}

}  // namespace
