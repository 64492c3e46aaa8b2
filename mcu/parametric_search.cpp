#include "mcu/parametric_search.h"

#include <algorithm>
#include <cstdint>

#include "engine/calculator.h"
#include "engine/saturating_cast.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"
#include "platform/foundation/user_defaults.h"
#include "ui/mail_body.h"

namespace mcu {

namespace {

using zelvor::engine::saturating_cast;

constexpr int kHighestTemperature = 200;

bool isPaired(LimitKind kind) { return kind == LimitKind::Voltage || kind == LimitKind::Temperature; }

std::string_view pieceKey(std::string_view piece) { return piece.substr(0, piece.find(' ')); }

bool takesReal(std::string_view piece) { return piece.find("%g") != std::string_view::npos; }

// The limit in the stored form its key compares with.
double storedForm(Catalog catalog, const LimitDescription& limit, double value) {
    const FieldMap& map = fieldMap(catalog, pieceKey(limit.piece));
    switch (limit.encoding) {
        case Encoding::None: return value;
        case Encoding::FieldMap: return map.encode(value);
        case Encoding::KilobytesMapped: return map.encode(value / 1024.0);
        case Encoding::NoneValuePlus: return map.encode(0.0) + value;
    }
    return value;
}

std::string limitPiece(const SearchDescription& description, const SearchState& state, std::size_t row) {
    const LimitDescription& limit = description.limits[row];
    const double stored = storedForm(description.catalog, limit, state.limits[row]);
    if (limit.resolution) {
        const auto resolution = saturating_cast<std::int64_t>(state.value(description, limit.resolution));
        return foundation::format(limit.piece, saturating_cast<std::int64_t>(stored), resolution + 1);
    }
    if (takesReal(limit.piece)) return foundation::format(limit.piece, stored);
    // Whole numbers, any fraction dropped.
    return foundation::format(limit.piece, saturating_cast<std::int64_t>(stored));
}

std::string buttonPiece(const SearchDescription& description, const ButtonDescription& button, int state) {
    if (state == 0 && button.pieceNo) return button.pieceNo;
    std::int64_t value = state;
    if (button.encoding == Encoding::FieldMap) {
        value =
            saturating_cast<std::int64_t>(fieldMap(description.catalog, pieceKey(button.piece)).encode(double(state)));
    }
    return foundation::format(button.piece, value);
}

bool buttonIsSet(const ButtonDescription& button, int state) {
    return button.kind != ButtonKind::Family && (state == 0 || state == 1);
}

}  // namespace

SearchState SearchState::initial(const SearchDescription& description) {
    SearchState state;
    for (const auto& limit : description.limits) state.limits.push_back(unsetValue(limit));
    for (const auto& button : description.buttons) state.buttons.push_back(button.kind == ButtonKind::Family ? 1 : -1);
    state.resolutions.assign(description.resolutions.size(), 0);
    return state;
}

double SearchState::value(const SearchDescription& description, std::string_view name) const {
    for (std::size_t i = 0; i < description.limits.size() && i < limits.size(); ++i)
        if (name == description.limits[i].state) return limits[i];
    for (std::size_t i = 0; i < description.buttons.size() && i < buttons.size(); ++i)
        if (name == description.buttons[i].state) return buttons[i];
    for (std::size_t i = 0; i < description.resolutions.size() && i < resolutions.size(); ++i)
        if (name == description.resolutions[i].state) return resolutions[i];
    return 0;
}

double unsetValue(const LimitDescription& limit) {
    return limit.kind == LimitKind::Temperature ? kUnsetTemperature : 0.0;
}

bool isSet(const LimitDescription& limit, double value) {
    if (limit.kind == LimitKind::Temperature) return value > kUnsetTemperature;
    return value != 0;
}

double readLimit(const Calculator& calculator, const LimitDescription& limit, const std::string& text) {
    switch (limit.kind) {
        case LimitKind::Voltage:
        case LimitKind::Real: return calculator.textToDouble(text, 0);
        case LimitKind::Temperature:
            if (text.empty()) return kUnsetTemperature;
            // Saturated first: a long number must not overflow the whole-degree field.
            return saturating_cast<std::int32_t>(calculator.textToDoublePM(text, 0));
        case LimitKind::Count: {
            const auto whole = saturating_cast<std::int64_t>(calculator.textToDouble(text, 0));
            return static_cast<double>(std::clamp<std::int64_t>(whole, 0, saturating_cast<std::int64_t>(limit.limit)));
        }
    }
    return 0;
}

void clampState(const SearchDescription& description, SearchState& state) {
    const auto& limits = description.limits;
    for (std::size_t i = 0; i < limits.size(); ++i) {
        double& v = state.limits[i];
        if (!(v == v)) v = unsetValue(limits[i]);
        if (limits[i].kind == LimitKind::Temperature) {
            v = std::clamp(v, double(kUnsetTemperature), double(kHighestTemperature));
        } else {
            v = std::clamp(v, 0.0, limits[i].limit);
        }
    }
    for (std::size_t i = 0; i + 1 < limits.size(); ++i) {
        if (!isPaired(limits[i].kind) || limits[i + 1].kind != limits[i].kind) continue;
        double& minimum = state.limits[i];
        double& maximum = state.limits[i + 1];
        if (isSet(limits[i], minimum) && isSet(limits[i + 1], maximum) && maximum < minimum)
            std::swap(minimum, maximum);
        ++i;
    }
    for (auto& r : state.resolutions) r = std::clamp(r, 0, 2);
}

std::string limitText(const LimitDescription& limit, double value) {
    if (!isSet(limit, value)) return "";
    switch (limit.kind) {
        case LimitKind::Voltage:
        case LimitKind::Real: return foundation::format("%g", value);
        case LimitKind::Temperature: return foundation::format("%d", saturating_cast<std::int32_t>(value));
        case LimitKind::Count: return foundation::format("%u", saturating_cast<std::uint32_t>(value));
    }
    return "";
}

std::vector<std::string> widestLimitTexts(const LimitDescription& limit) {
    if (limit.kind == LimitKind::Temperature) return {limitText(limit, -49), limitText(limit, 200)};
    std::vector<double> values{limit.limit};
    if (limit.kind == LimitKind::Count) {
        // All eights, one digit fewer than the limit: the widest whole number below it.
        for (double eights = 8; eights < limit.limit; eights = eights * 10 + 8) values.push_back(eights);
    } else {
        // "%g" keeps six digits: the widest mantissa under each power of ten down to a thousandth.
        for (double widest = 0.00888889; widest < limit.limit; widest *= 10) values.push_back(widest);
    }
    std::vector<std::string> texts;
    for (double value : values) {
        if (auto text = limitText(limit, value); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

int nextButtonState(ButtonKind kind, int state) {
    switch (kind) {
        case ButtonKind::Family:
            if (state == 1) return 0;
            if (state == 0) return 1;
            return state;
        case ButtonKind::TwoState: return state == -1 ? 1 : -1;
        case ButtonKind::TriState:
            if (state == -1) return 0;
            if (state == 0) return 1;
            return -1;
    }
    return state;
}

std::string conditionString(const SearchDescription& description, const SearchState& state) {
    std::string condition;
    const auto append = [&condition](const std::string& piece) {
        if (!condition.empty()) condition += " && ";
        condition += piece;
    };
    for (std::size_t i = 0; i < description.limits.size(); ++i) {
        if (isSet(description.limits[i], state.limits[i])) append(limitPiece(description, state, i));
    }
    for (std::size_t i = 0; i < description.buttons.size(); ++i) {
        const auto& button = description.buttons[i];
        if (buttonIsSet(button, state.buttons[i])) append(buttonPiece(description, button, state.buttons[i]));
    }
    return condition;
}

CatalogRecords::CatalogRecords(const SearchDescription& description, const foundation::Value& mainList)
    : nameKey_(description.nameKey) {
    struct Named {
        const std::string* name;
        std::size_t family, record;
    };
    std::vector<Named> named;
    for (const auto& button : description.buttons) {
        if (button.kind != ButtonKind::Family) continue;
        Family family;
        family.key = button.piece;
        family.records = std::make_unique<foundation::Value::Array>();
        if (const auto* devices = mainList[family.key].asDictionary()) {
            for (const auto& [name, record] : *devices) family.records->push_back(record);
        }
        family.prepared = std::make_unique<foundation::PreparedRecords>(*family.records);
        family.rank.assign(family.records->size(), kNoName);
        for (std::size_t r = 0; r < family.records->size(); ++r) {
            // A record without its name cannot be listed or opened.
            if (const auto* name = (*family.records)[r][nameKey_].asString())
                named.push_back({name, families_.size(), r});
        }
        families_.push_back(std::move(family));
    }
    std::stable_sort(named.begin(), named.end(), [](const Named& a, const Named& b) { return *a.name < *b.name; });
    sortedNames_.reserve(named.size());
    for (std::size_t i = 0; i < named.size(); ++i) {
        families_[named[i].family].rank[named[i].record] = static_cast<std::uint32_t>(i);
        sortedNames_.push_back(named[i].name);
    }
}

std::vector<std::string> CatalogRecords::search(const SearchDescription& description, const SearchState& state) const {
    std::vector<std::string> names;
    const std::string condition = conditionString(description, state);
    std::optional<foundation::Predicate> predicate;
    if (!condition.empty()) {
        auto parsed = foundation::Predicate::parse(condition);
        if (!parsed) return names;
        predicate = std::move(parsed.predicate);
    }
    std::vector<bool> found(sortedNames_.size(), false);
    std::size_t count = 0;
    const auto mark = [&](std::uint32_t rank) {
        if (rank == kNoName) return;
        found[rank] = true;
        ++count;
    };
    std::size_t family = 0;
    for (std::size_t i = 0; i < description.buttons.size(); ++i) {
        if (description.buttons[i].kind != ButtonKind::Family) continue;
        const std::size_t index = family++;
        if (state.buttons[i] != 1 || index >= families_.size()) continue;
        const auto& ranks = families_[index].rank;
        if (!predicate) {
            for (const auto rank : ranks) mark(rank);
        } else {
            for (const auto at : predicate->matchingIndices(*families_[index].prepared)) mark(ranks[at]);
        }
    }
    names.reserve(count);
    for (std::size_t rank = 0; rank < found.size() && names.size() < count; ++rank)
        if (found[rank]) names.push_back(*sortedNames_[rank]);
    return names;
}

foundation::Value CatalogRecords::record(const std::string& name) const {
    foundation::Value found;
    for (const auto& family : families_) {
        for (const auto& record : *family.records) {
            if (const auto* n = record[nameKey_].asString(); n && *n == name) found = record;
        }
    }
    return found;
}

namespace {

std::string L(const char* text) { return foundation::localizedString(text); }

std::string mailLine(const SearchDescription& description, const SearchState& state, const MailLineDescription& line) {
    const auto limitRow = [&](const char* name) -> const LimitDescription* {
        for (const auto& limit : description.limits)
            if (std::string_view(limit.state) == name) return &limit;
        return nullptr;
    };
    const auto value = [&](const char* name) { return state.value(description, name); };
    const auto formatted = [&](const char* name, const char* format) {
        const LimitDescription* limit = limitRow(name);
        if (limit && (limit->kind == LimitKind::Voltage || limit->kind == LimitKind::Real))
            return foundation::format(format, value(name));
        if (limit && limit->kind == LimitKind::Temperature)
            return foundation::format(format, saturating_cast<std::int32_t>(value(name)));
        return foundation::format(format, saturating_cast<std::uint32_t>(value(name)));
    };
    const std::string head = "<b>" + L(line.label) + "</b>";
    switch (line.form) {
        case MailForm::Range: {
            const LimitDescription* minimum = limitRow(line.first);
            const LimitDescription* maximum = limitRow(line.second);
            const bool hasMinimum = minimum && isSet(*minimum, value(line.first));
            const bool hasMaximum = maximum && isSet(*maximum, value(line.second));
            if (!hasMinimum && !hasMaximum) return "";
            std::string out = head;
            if (hasMinimum) out += L("from ") + formatted(line.first, line.format);
            if (hasMaximum) out += L("to ") + formatted(line.second, line.format);
            return out + line.unit + "<br />";
        }
        case MailForm::LowerBound: {
            const LimitDescription* limit = limitRow(line.first);
            if (!limit || !isSet(*limit, value(line.first))) return "";
            return head + " " + L("from ") + formatted(line.first, line.format);
        }
        case MailForm::YesNo: {
            const double v = value(line.first);
            if (v != 0 && v != 1) return "";
            return head + " " + L(v == 1 ? "Yes" : "No") + "<br />";
        }
        case MailForm::List: {
            std::string texts;
            for (std::size_t i = 0; i < description.buttons.size(); ++i) {
                const auto& button = description.buttons[i];
                if (button.kind != ButtonKind::TwoState || state.buttons[i] != 1) continue;
                if (!texts.empty()) texts += ", ";
                texts += button.mailText ? button.mailText : "";
            }
            if (texts.empty()) return "";
            return head + texts + "<br />";
        }
        case MailForm::Resolution: {
            const LimitDescription* count = limitRow(line.second);
            if (!count || !isSet(*count, value(line.second))) return "";
            static constexpr const char* kResolutions[] = {"8+ bits", "10+ bits", "12 bits"};
            const int index = std::clamp(saturating_cast<int>(value(line.first)), 0, 2);
            return head + " " + L("from ") + foundation::format("%@<br />", kResolutions[index]);
        }
    }
    return "";
}

bool isSafeHomePage(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size() || address.compare(0, scheme.size(), scheme) != 0) return false;
    for (const char c : address) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '<' || c == '>' || c == '\'' || c == '\\')
            return false;
    }
    const std::string host = address.substr(scheme.size(), address.find('/', scheme.size()) - scheme.size());
    return !host.empty() && host.find('@') == std::string::npos;
}

std::string hostOf(const std::string& address) {
    const std::size_t start = address.find("://") + 3;
    return address.substr(start, address.find('/', start) - start);
}

}  // namespace

std::string homePage(const SearchDescription& description) {
    const auto setting = foundation::UserDefaults::standard().stringForKey(description.closing.homePageSetting);
    if (setting && isSafeHomePage(*setting)) return *setting;
    return description.closing.homePageDefault;
}

std::string mailBody(const SearchDescription& description, const SearchState& state,
                     const std::vector<std::string>& names) {
    ui::MailBodyContent content;
    content.selectors = L("Families: ") + "</b>";
    std::string families;
    for (std::size_t i = 0; i < description.buttons.size(); ++i) {
        const auto& button = description.buttons[i];
        if (button.kind != ButtonKind::Family || state.buttons[i] != 1) continue;
        if (!families.empty()) families += ", ";
        families += button.mailText;
    }
    content.selectors += families + "<br />";
    for (const auto& line : description.mailLines) content.selectors += mailLine(description, state, line);
    content.partNumbers = names;
    std::string body = ui::mailBody(content);
    const std::string address = homePage(description);
    body += L(description.closing.line);
    body += "<a href=\"" + ui::htmlEscaped(address) + "\"><b>" + ui::htmlEscaped(hostOf(address)) + "</b></a>";
    return body;
}

}  // namespace mcu
