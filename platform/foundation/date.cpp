#include "platform/foundation/date.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

namespace foundation {

namespace {

std::mutex& nowMutex() {
    static std::mutex m;
    return m;
}

std::optional<Date>& fixedNow() {
    static std::optional<Date> fixed;
    return fixed;
}

// QDateTime covers far more than any calendar date we show; outside this the conversion to
// milliseconds would overflow.
constexpr double kMaxAbsSeconds = 9.0e15;

std::optional<QDateTime> toLocal(const Date& date) {
    const double s = date.timeIntervalSince1970();
    if (!std::isfinite(s) || std::fabs(s) > kMaxAbsSeconds) return std::nullopt;
    const auto ms = static_cast<qint64>(std::floor(s * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

struct Token {
    enum Kind { Literal, Year, Month, Day, Hour, Minute, Second } kind = Literal;
    int width = 0;        // number of pattern letters
    std::string literal;  // for Literal
};

std::vector<Token> tokenize(const std::string& pattern) {
    std::vector<Token> tokens;
    auto addLiteral = [&](char c) {
        if (tokens.empty() || tokens.back().kind != Token::Literal) tokens.push_back({});
        tokens.back().literal += c;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            // 'text' is literal; '' is a quote.
            std::size_t j = i + 1;
            if (j < pattern.size() && pattern[j] == '\'') {
                addLiteral('\'');
                i = j + 1;
                continue;
            }
            for (; j < pattern.size(); ++j) {
                if (pattern[j] == '\'') {
                    if (j + 1 < pattern.size() && pattern[j + 1] == '\'') {
                        addLiteral('\'');
                        ++j;
                        continue;
                    }
                    break;
                }
                addLiteral(pattern[j]);
            }
            i = j + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        Token::Kind kind = Token::Literal;
        switch (c) {
            case 'y': kind = Token::Year; break;
            case 'M': kind = Token::Month; break;
            case 'd': kind = Token::Day; break;
            case 'H': kind = Token::Hour; break;
            case 'm': kind = Token::Minute; break;
            case 's': kind = Token::Second; break;
            default: break;
        }
        if (kind == Token::Literal) {
            for (std::size_t k = 0; k < run; ++k) addLiteral(c);
        } else {
            tokens.push_back({kind, static_cast<int>(run), {}});
        }
        i += run;
    }
    return tokens;
}

void appendNumber(std::string& out, int value, int minDigits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*d", minDigits, value);
    out += buffer;
}

}  // namespace

Date Date::now() {
    {
        std::lock_guard lock(nowMutex());
        if (fixedNow()) return *fixedNow();
    }
    return Date(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
}

void Date::setNowForTesting(std::optional<Date> fixed) {
    std::lock_guard lock(nowMutex());
    fixedNow() = fixed;
}

std::string DateFormatter::stringFromDate(const Date& date) const {
    const auto local = toLocal(date);
    if (!local) return {};
    const QDate d = local->date();
    const QTime t = local->time();
    std::string out;
    for (const Token& token : tokenize(pattern_)) {
        switch (token.kind) {
            case Token::Literal: out += token.literal; break;
            case Token::Year:
                if (token.width == 2)
                    appendNumber(out, ((d.year() % 100) + 100) % 100, 2);
                else
                    appendNumber(out, d.year(), token.width);
                break;
            case Token::Month: appendNumber(out, d.month(), token.width); break;
            case Token::Day: appendNumber(out, d.day(), token.width); break;
            case Token::Hour: appendNumber(out, t.hour(), token.width); break;
            case Token::Minute: appendNumber(out, t.minute(), token.width); break;
            case Token::Second: appendNumber(out, t.second(), token.width); break;
        }
    }
    return out;
}

std::optional<Date> DateFormatter::dateFromString(std::string_view text) const {
    const std::vector<Token> tokens = tokenize(pattern_);
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::size_t pos = 0;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& token = tokens[k];
        if (token.kind == Token::Literal) {
            if (text.substr(pos, token.literal.size()) != token.literal) return std::nullopt;
            pos += token.literal.size();
            continue;
        }
        // A number touching the next number field has its fixed width; otherwise it runs to the
        // first non-digit. Nine digits at most keep the value inside int.
        const bool fixedWidth = k + 1 < tokens.size() && tokens[k + 1].kind != Token::Literal;
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        const std::size_t blanks = pos - start;
        const std::size_t maxDigits =
            fixedWidth ? (static_cast<std::size_t>(token.width) > blanks ? token.width - blanks : 0) : 9;
        std::size_t digits = 0;
        int value = 0;
        while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        switch (token.kind) {
            case Token::Year:
                // Two letters read a two-digit year into 1950-2049, as the date formatters of
                // the platform do.
                if (token.width == 2 && digits <= 2) value += value < 50 ? 2000 : 1900;
                year = value;
                break;
            case Token::Month: month = value; break;
            case Token::Day: day = value; break;
            case Token::Hour: hour = value; break;
            case Token::Minute: minute = value; break;
            case Token::Second: second = value; break;
            case Token::Literal: break;
        }
    }
    if (pos != text.size()) return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    // A day whose midnight falls into a daylight-saving gap starts at the gap's end.
    const QDateTime local = (hour == 0 && minute == 0 && second == 0) ? date.startOfDay(Qt::LocalTime)
                                                                      : QDateTime(date, time, Qt::LocalTime);
    if (!local.isValid()) return std::nullopt;
    return Date(static_cast<double>(local.toMSecsSinceEpoch()) / 1000.0);
}

std::chrono::year_month_day localCalendarDate(const Date& date) {
    const auto local = toLocal(date);
    if (!local) return std::chrono::year_month_day{};
    const QDate d = local->date();
    return std::chrono::year_month_day{std::chrono::year{d.year()},
                                       std::chrono::month{static_cast<unsigned>(d.month())},
                                       std::chrono::day{static_cast<unsigned>(d.day())}};
}

std::chrono::year_month_day today() { return localCalendarDate(Date::now()); }

std::chrono::year_month_day addingDays(const std::chrono::year_month_day& date, int days) {
    if (!date.ok()) return date;
    return std::chrono::year_month_day{std::chrono::sys_days{date} + std::chrono::days{days}};
}

int daysBetween(const std::chrono::year_month_day& from, const std::chrono::year_month_day& to) {
    if (!from.ok() || !to.ok()) return 0;
    return static_cast<int>((std::chrono::sys_days{to} - std::chrono::sys_days{from}).count());
}

std::optional<Date> startOfDay(const std::chrono::year_month_day& date) {
    if (!date.ok()) return std::nullopt;
    const QDate d(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                  static_cast<int>(static_cast<unsigned>(date.day())));
    const QDateTime local = d.startOfDay(Qt::LocalTime);
    if (!local.isValid()) return std::nullopt;
    return Date(static_cast<double>(local.toMSecsSinceEpoch()) / 1000.0);
}

}  // namespace foundation
