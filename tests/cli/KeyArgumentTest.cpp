#include "authoring/KeyArgument.h"
#include "cli/Assignment.h"
#include "cli/Commands.h"
#include "core/UsKeyNames.h"

#include <gtest/gtest.h>

namespace keyvane::cli {
namespace {

TEST(KeyArguments, AreUsNamesInAnyCaseOrStoredValues)
{
    struct Case {
        const char* text;
        std::optional<Key> key;
        std::optional<std::uint32_t> value;
    };
    const Case cases[] = {
        {"w", Key{0x11, false}, {}},
        {"RIGHT CTRL", Key{0x1D, true}, {}},
        {"num 8", Key{0x48, false}, {}},
        {"Up", Key{0x48, true}, {}},
        {"\\", Key{0x2B, false}, {}},
        {"=", Key{0x0D, false}, {}},
        {"1", Key{0x02, false}, {}},
        {"$9D", {}, 0x9D},
        {"0x9d", {}, 0x9D},
        {"0X111", {}, 0x111},
    };
    for (const Case& each : cases) {
        const auto argument = authoring::parseKeyArgument(each.text);
        ASSERT_TRUE(argument) << each.text;
        EXPECT_EQ(argument->key, each.key) << each.text;
        EXPECT_EQ(argument->value, each.value) << each.text;
    }
    for (const char* notAKey : {"", "Foo", "$", "0x", "$1G", "Right  Ctrl", "9D"}) {
        EXPECT_FALSE(authoring::parseKeyArgument(notAKey)) << notAKey;
    }
}

TEST(KeyArguments, NameEveryNamedKeyBackWithItsOwnName)
{
    for (std::size_t slot = 0; slot < KeySlots; ++slot) {
        const std::string name = usKeyName(keyInSlot(slot));
        if (!name.empty()) {
            const auto key = authoring::usKeyNamed(name);
            ASSERT_TRUE(key) << name;
            EXPECT_EQ(usKeyName(*key), name);
        }
    }
}

TEST(Assignments, SplitAtTheLastEqualsSign)
{
    struct Case {
        const char* text;
        const char* entry;
        const char* key;
    };
    const Case cases[] = {
        {"Jump=Space", "Jump", "Space"}, {" Move forward = Up ", "Move forward", "Up"},
        {"Zoom in==", "Zoom in", "="},   {"a=b=J", "a=b", "J"},
        {"3=$39", "3", "$39"},
    };
    for (const Case& each : cases) {
        const Assignment assignment = parseAssignment(each.text);
        EXPECT_EQ(assignment.entry, each.entry) << each.text;
        EXPECT_EQ(assignment.key.text, each.key) << each.text;
    }
    for (const char* wrong : {"Jump", "=J", "Jump=", "Jump=NoSuchKey"}) {
        EXPECT_THROW((void)parseAssignment(wrong), UsageError) << wrong;
    }
}

} // namespace
} // namespace keyvane::cli
