#pragma once

#include <string>

// The page's language as the browser gives it (navigator.language: "de-DE", "fr"); "" when it
// gives none.
std::string BrowserLanguage();
