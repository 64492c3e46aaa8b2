#pragma once

#include <cstdint>
#include <string>

// A value split for display under an SI prefix: value = mantissa × 10^exponent, the exponent a
// multiple of 3 from −12 to 9 (0 for the value 0).
struct _QRTXNormalize {
    float mantissa;
    int32_t exponent;

    friend bool operator==(const _QRTXNormalize&, const _QRTXNormalize&) = default;
};

// Two significant digits and a power of ten (three- and four-band colour codes, three-digit SMD
// codes), two digits and a tolerance in percent (letter-coded SMD codes), or three significant
// digits (EIA-96 codes, the digits of a five-band code).
struct _QRTXCode3 {
    int32_t line1;
    int32_t line2;
    int32_t line3;

    friend bool operator==(const _QRTXCode3&, const _QRTXCode3&) = default;
};

// The five bands of a five-band colour code.
struct _QRTXCode5 {
    int32_t digit1;
    int32_t digit2;
    int32_t digit3;
    int32_t multiplier;  // power-of-ten exponent
    int32_t tolerance;   // colour digit of the tolerance band

    friend bool operator==(const _QRTXCode5&, const _QRTXCode5&) = default;
};

// Preferred-value series as the screens number them.
enum ESeriesIndex : int32_t { E6 = 0, E12 = 1, E24 = 2, E48 = 3, E96 = 4, E192 = 5 };

// The calculation engine shared by the calculator, decoder, database and catalog screens.
// Stateless: each screen keeps its own instance.
class Calculator {
public:
    // Typed values. Every character but digits and the decimal separator ("." or ",", the last
    // one counts) is skipped. `exponent` is the power of ten of the field's multiplier.
    // Rounded to 4 significant digits, then lifted by one part in about 10^9.
    double textToDouble(const std::string& text, int64_t exponent) const;
    // Rounded to 7 significant digits, then lifted.
    double textToDouble6(const std::string& text, int64_t exponent) const;
    // Unrounded and unlifted; negative when the text starts with "-".
    double textToDoublePM(const std::string& text, int64_t exponent) const;
    // 0 to 9 for a digit, 10 for "." or ",", 12 for "-", −1 for anything else.
    int64_t charCheck(const std::string& character) const;

    // Rounding in single precision, widened back.
    // n significant digits; 0 below 0.1.
    double qrtx_round(double x, int64_t n) const;
    // n significant digits from 1 up, n decimals below 1, n − 1 decimals for negative x.
    double qrtx_round3(double x, int64_t n) const;
    // The fractional part to n decimals: the display rounding of mantissas.
    double qrtx_round3_float(double x, int64_t n) const;

    // Engineering-prefix split; `sub` allows milli and below.
    _QRTXNormalize normalizeValue(double x, bool sub) const;
    // The same with giga added at the top.
    _QRTXNormalize normalizeValue9(double x, bool sub) const;

    // Whether the significant digits of `code` belong to the series (ESeriesIndex): two digits
    // (line1, line2) for E6 to E24, three (line1, line2, line3) for E48 to E192.
    bool accuracy_check(_QRTXCode3 code, int32_t series) const;
    // x snapped to the nearest member of E6, E12 or E24 in its decade; 1.0 for other series.
    double nominazeValue(double x, int32_t series) const;

    // (10 × line1 + line2) × 10^line3.
    double colors3lines_calc(_QRTXCode3 code) const;
    // (100 × line1 + 10 × line2 + line3) × 10^exponent.
    double colors5lines_calc(_QRTXCode3 digits, int64_t exponent) const;
    // Two significant digits and the exponent of x.
    _QRTXCode3 code3_to_lines(double x) const;
    // Three digits and the multiplier exponent (never below −2); the tolerance is left 0.
    _QRTXCode5 code5_to_lines(double x) const;
    // The bands read from the other end.
    _QRTXCode3 reverse_code3(_QRTXCode3 code) const;
    _QRTXCode5 reverse_code5(_QRTXCode5 code) const;
    // Value of an SMD marking character: digits, R 10, A to F 11 to 16, X 17, S 18, Y 19, else −1.
    int64_t char_to_int(const std::string& character) const;
    // Letter-coded SMD series (codes 1 to 60): two digits and the tolerance; (−1, −1, 0) otherwise.
    _QRTXCode3 chip_table_to(int64_t code) const;
    // EIA-96 (codes 1 to 96): three digits; (−1, −1, 0) otherwise.
    _QRTXCode3 chip_table_to1(int64_t code) const;

    // Number bases. Classifiers answer the digit's value or −1; readers skip every character
    // that is not a digit of their base and saturate at 2^64 − 1.
    int64_t charCheckB(const std::string& character) const;
    int64_t charCheckO(const std::string& character) const;
    int64_t charCheckH(const std::string& character) const;
    // Only the first 32 binary digits count.
    uint64_t textToBin(const std::string& text) const;
    uint64_t textToOct(const std::string& text) const;
    uint64_t textToDec(const std::string& text) const;
    uint64_t textToHex(const std::string& text) const;
};
