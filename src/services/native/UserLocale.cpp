#include "services/native/UserLocale.h"

#include "engine/app/App.h"

std::string UserLocale::Language() {
    const std::string& locale = App::Device().locale;
    return locale.substr(0, locale.find_first_of("_-"));
}

std::string UserLocale::Country() {
    const std::string& locale = App::Device().locale;
    const size_t separator = locale.find_last_of("_-");
    return separator == locale.npos ? "" : locale.substr(separator + 1);
}
