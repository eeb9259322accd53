// The letters that Alt takes to a control of the window "Make a Keyvane.ini": two controls
// shown together never share one, or Alt would only move between them and click neither.
#include "authoring/maker/MakerTexts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string_view>
#include <vector>

namespace keyvane {
namespace {

namespace words = authoring::maker_words;

// The letter after "&", in lower case; 0 for a caption without one.
char altLetter(std::string_view caption)
{
    const auto mark = caption.find('&');
    if (mark == std::string_view::npos || mark + 1 >= caption.size()) {
        return 0;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[mark + 1])));
}

TEST(AltLetters, ControlsShownTogetherTakeDifferentLetters)
{
    const std::vector<std::string_view> always{words::GameFileLabel, words::BrowseButton, words::LearnWay,
                                               words::ScanWay,       words::EntriesLabel, words::RemoveEntryButton,
                                               words::SaveButton};
    const std::map<std::string_view, std::vector<std::string_view>> ways{
        {"the learn way",
         {words::CompareButton, words::CandidatesLabel, words::ActionLabel, words::KeySetLabel, words::AddButton,
          words::SkipButton}},
        {"the scan way",
         {words::AddKeyButton, words::AddUnknownButton, words::RemoveKeyButton, words::FindButton, words::TablesLabel,
          words::UseTableButton}},
    };
    for (const auto& [way, own] : ways) {
        SCOPED_TRACE(way);
        std::map<char, std::string_view> taken;
        std::vector<std::string_view> shown = always;
        shown.insert(shown.end(), own.begin(), own.end());
        for (const std::string_view caption : shown) {
            const char letter = altLetter(caption);
            ASSERT_NE(letter, 0) << caption << " has no letter for Alt";
            const auto [at, added] = taken.emplace(letter, caption);
            EXPECT_TRUE(added) << caption << " takes Alt+" << letter << " as " << at->second << " does";
        }
    }
}

} // namespace
} // namespace keyvane
