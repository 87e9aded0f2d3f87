/*
 * Writes small interface folders to disk and checks which kind of network they add up to, then
 * splits locale strings in two.
 */
#include "engine/base/Machine.h"

#include "engine/app/App.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

namespace {

TEST(Machine, OnlyAConnectedInterfaceThatLeadsOutIsANetwork) {
    using enum Machine::Network;
    const ScratchFolder scratch;
    // Every call adds its interface to the same folder and leaves the earlier ones there, so the
    // last wlan0 case also shows that Local wins over the Carrier of wwan0.
    const auto bestWith = [&](const char* name, const char* type, const char* state, const char* uevent = "") {
        for (const auto& [file, text] : {std::pair{"type", type}, {"operstate", state}, {"uevent", uevent}}) {
            EXPECT_FALSE(Files::Write(scratch.Path() / name / file, std::string(text) + "\n"));
        }
        return Machine::BestNetwork(scratch.Path());
    };
    EXPECT_EQ(bestWith("lo", "772", "unknown"), None);
    EXPECT_EQ(bestWith("eth0", "1", "down"), None);
    EXPECT_EQ(bestWith("wwan0", "519", "unknown", "DEVTYPE=wwan\nINTERFACE=wwan0"), Carrier);
    EXPECT_EQ(bestWith("wlan0", "1", "up", "DEVTYPE=wlan"), Local);
    // A folder that does not exist counts as Local, not as None.
    EXPECT_EQ(Machine::BestNetwork(scratch.Path() / "missing"), Local);
}

TEST(Machine, ALocaleSplitsIntoItsLanguageAndCountry) {
    // Both separators are covered; without one the whole text is the language and the country is
    // empty.
    const struct {
        const char* locale;
        const char* language;
        const char* country;
    } cases[] = {{"pt_BR", "pt", "BR"}, {"de-AT", "de", "AT"}, {"sv", "sv", ""}, {"", "", ""}};
    for (const auto& [locale, language, country] : cases) {
        const DeviceFacts facts{.locale = locale};
        EXPECT_EQ(facts.Language(), language) << locale;
        EXPECT_EQ(facts.Country(), country) << locale;
    }
}

}  // namespace
