#pragma once
#include <string>

// A whole number as a user writes it: decimal digits only, no sign, no base
// prefix, nothing empty; at most `largest`. False, leaving `value` alone,
// for anything else.
bool parseWholeNumber(const std::string& text, unsigned long long largest, unsigned long long& value);
