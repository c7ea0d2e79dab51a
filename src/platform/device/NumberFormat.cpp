#include "platform/device/NumberFormat.hpp"

#include <langinfo.h>
#include <locale.h>

NumberFormat NumberFormat::OfLocale(const char* name) {
    NumberFormat format;
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (!locale) return format;
    // The whole separator, which may be several bytes (a narrow no-break space in UTF-8).
    if (const char* separator = nl_langinfo_l(THOUSEP, locale); separator && *separator)
        format.groupSeparator = separator;
    if (const char* separator = nl_langinfo_l(RADIXCHAR, locale); separator && *separator)
        format.decimalSeparator = separator;
    freelocale(locale);
    return format;
}
