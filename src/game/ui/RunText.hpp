#pragma once

#include <string>

class DateTime;

// How the record screens write a run's figures.
namespace RunText {

// The marks of the stages in `stages` (RunRecord::stages), in the order a run meets them, in the
// current language.
std::string Stages(int stages);
// "2026-12-23".
std::string Date(const DateTime& date);
// "4:05", minutes and seconds.
std::string Length(int seconds);

}  // namespace RunText
