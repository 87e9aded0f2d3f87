/*
 * Checks how an accessory consults the locks on its node: which ones it remembers, and when it
 * stops asking.
 */
#include "accessories/Accessory.h"
#include "core/device/ConditionalLock.h"
#include "support/EngineTest.h"

namespace {

using AccessoryTest = EngineTest;

class CountedLock : public ConditionalLock {
public:
    [[nodiscard]] bool IsUnlocked() const override {
        ++asked;
        return open;
    }

    bool open = true;
    // Mutable, because the count must rise inside a const method.
    mutable int asked = 0;
};

// The locks are those on the item when it is first asked, and the first shut one answers.
TEST_F(AccessoryTest, AnItemIsUnlockedWhileEveryLockItHadWhenFirstAskedIsOpen) {
    Node& node = Node::Create("item");
    auto& item = node.Add<Accessory>();
    EXPECT_TRUE(item.IsUnlocked());
    node.Add<CountedLock>().open = false;
    // The lock came after the first question, so it has no say.
    EXPECT_TRUE(item.IsUnlocked());

    Node& other = Node::Create("other");
    auto& first = other.Add<CountedLock>();
    auto& second = other.Add<CountedLock>();
    auto& third = other.Add<CountedLock>();
    auto& locked = other.Add<Accessory>();
    EXPECT_TRUE(locked.IsUnlocked());
    second.open = false;
    EXPECT_FALSE(locked.IsUnlocked());
    EXPECT_EQ(first.asked, 2);
    EXPECT_EQ(second.asked, 2);
    // The first call asked all three; the second stopped at the shut one, before the third.
    EXPECT_EQ(third.asked, 1);
}

}  // namespace
