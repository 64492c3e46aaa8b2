#pragma once

#include <string>

// Orders part names by the number embedded after a fixed prefix, so that "E 8/4/2" sorts
// before "E 13/7/4" and "PIC16F84" before "PIC16F628". Both skip the prefix of both names,
// read a leading integer from each tail (blanks and line ends skipped, an optional sign, then
// digits) and order by the numbers; equal numbers order by the rests after them, and a tail
// without a number orders both tails; rests and tails compare without case.
// The answer is that of the platform's ordering result: −1 when a sorts first (ascending),
// 0 when they are the same, 1 when b sorts first (descending).

// Prefix of 2 characters (core names: "E 20/10/6", "R 10x6x4").
int psuedoNumericCompare(const std::string& a, const std::string& b);
// Prefix of 6 characters (PIC names: "PIC16F84A").
int psuedoNumericComparePIC8(const std::string& a, const std::string& b);
