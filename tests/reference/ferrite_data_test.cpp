// The ferrite files of the bundle against the relations their values must keep, so that a
// typing error in a table shows.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/foundation/number_text.h"
#include "reference/bundle_records.h"

namespace {

using reference::fieldAt;

double number(const foundation::Value& record, std::size_t i) {
    return foundation::textDoubleValue(fieldAt(record, i));
}

// Half a unit of the last digit the stored text gives.
double halfLastDigit(const std::string& text) {
    const auto point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

struct CoreFile {
    const char* name;
    std::size_t length, factor, le, ae, ve, al, mue, materials;
};

class CoreFileTest : public testing::TestWithParam<CoreFile> {};

TEST_P(CoreFileTest, FactorsVolumesAndPermeabilitiesAgree) {
    const CoreFile& f = GetParam();
    for (const auto& [preset, record] : reference::loadBundleDictionary(f.name)) {
        SCOPED_TRACE(preset);
        ASSERT_EQ(record.count(), f.length);
        const double le = number(record, f.le), ae = number(record, f.ae);
        ASSERT_GT(le, 0);
        ASSERT_GT(ae, 0);
        // Core factor = le / Ae and Ve = le x Ae, to the stored rounding.
        const std::string factor = fieldAt(record, f.factor);
        EXPECT_NEAR(foundation::textDoubleValue(factor), le / ae, halfLastDigit(factor) + 1e-9);
        EXPECT_NEAR(number(record, f.ve), le * ae, le * ae * 1e-3);
        bool offered = false;
        for (std::size_t k = 0; k < f.materials; ++k) {
            const std::string al = fieldAt(record, f.al + k);
            if (al.empty()) continue;
            offered = true;
            // mu_e = A_L x (le/Ae) / mu0, with A_L in nH and le/Ae in 1/mm: A_L x le/Ae / 1.2566;
            // the data book rounds its values to within 2 %.
            const double expected = foundation::textDoubleValue(al) * (le / ae) / 1.2566;
            EXPECT_NEAR(number(record, f.mue + k), expected, expected * 0.02) << "material " << k;
        }
        EXPECT_TRUE(offered);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CoreFileTest,
                         testing::Values(CoreFile{"cores_e", 52, 6, 7, 8, 10, 11, 21, 10},
                                         CoreFile{"cores_er", 52, 6, 7, 8, 10, 11, 21, 10},
                                         CoreFile{"cores_r", 41, 3, 4, 5, 6, 8, 19, 11},
                                         CoreFile{"cores_ei", 16, 7, 10, 8, 11, 12, 13, 1}),
                         [](const testing::TestParamInfo<CoreFile>& p) { return std::string(p.param.name); });

TEST(FerriteMaterialFile, SaturationFallsWithHeatAndFrequencyRangesAreRanges) {
    const auto makers = reference::loadBundleDictionary("ferrite_materials");
    ASSERT_FALSE(makers.empty());
    std::set<std::string> materials;
    for (const auto& [maker, records] : makers) {
        ASSERT_NE(records.asArray(), nullptr);
        for (const auto& record : *records.asArray()) {
            SCOPED_TRACE(maker + " " + fieldAt(record, 0));
            ASSERT_EQ(record.count(), 13u);
            materials.insert(fieldAt(record, 0));
            if (!fieldAt(record, 3).empty() && !fieldAt(record, 4).empty()) {
                EXPECT_LE(number(record, 4), number(record, 3));
            }
            if (!fieldAt(record, 7).empty() && !fieldAt(record, 8).empty()) {
                EXPECT_LT(number(record, 7), number(record, 8));
            }
        }
    }
    for (const auto& [material, text] : reference::loadBundleDictionary("ferrite_materials_usage")) {
        EXPECT_EQ(materials.count(material), 1u) << material << " has a usage text but no record";
        EXPECT_FALSE(text.stringOr("").empty());
    }
}

}  // namespace
