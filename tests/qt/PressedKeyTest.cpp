/*
 * Checks how a Linux input code becomes the scan code and then the byte the program stores. One
 * table feeds codes with their Alt and Ctrl state through keyOf and on through KeyCodec, so a row
 * pins both the key and its stored number. The other tests call keyOfEvdev and
 * evdevCodeOfNativeKey directly: for scan codes that don't clash, for codes without one, and for
 * the offset of native key codes. No state is shared, so the tests don't depend on their order.
 */
#include "ui/qt/PressedKey.h"
#include "core/KeyCodec.h"
#include "core/platform/posix/EvdevScanCodes.h"
#include "tests/support/FakePlatform.h"

#include <QTest>

#include <linux/input-event-codes.h>

#include <map>
#include <set>

using keyvane::Key;
using keyvane::qt::PressedKey;

class PressedKeyTest : public QObject {
    Q_OBJECT

  private slots:
    void keyOfEachPress_data();
    void keyOfEachPress();
    void everyKeyOfAFullKeyboardHasItsOwnScanCode();
    void keysWithoutASetOneCodeArriveAsZero();
    void nativeKeyCodesAreInputCodesPlusEight();
};

namespace {

// The defaults let a row name the code alone, as in {KEY_A}. Ctrl comes last, so a row that needs
// it must spell out Alt too: {KEY_PAUSE, false, true}.
struct Press {
    std::uint32_t evdev;
    bool alt = false;
    bool ctrl = false;
};

// Takes the place of an empty result in the int column. The stored bytes in the table are all
// positive, so it can't be mistaken for one.
constexpr int NothingStored = -1;

} // namespace

void PressedKeyTest::keyOfEachPress_data()
{
    // Names and types must match the QFETCH calls in keyOfEachPress, and the order must match the
    // << chain in `row`. Qt checks the types only at run time, so swapping two columns of one
    // type, such as alt and ctrl, gets past that check.
    QTest::addColumn<uint>("evdev");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("keyByte"); // what the core stores for it

    const auto row = [](const char* name, Press press, Key key, int keyByte) {
        QTest::newRow(name) << uint{press.evdev} << press.alt << press.ctrl << uint{key.scanCode} << key.extended
                            << keyByte;
    };
    row("A", {KEY_A}, {0x1E, false}, 0x1E);
    row("left Ctrl", {KEY_LEFTCTRL, false, true}, {0x1D, false}, 0x1D);
    // An extended key is stored with the top bit set: 0x1D + 0x80 = 0x9D. That bit is all that
    // separates it from left Ctrl above.
    row("right Ctrl", {KEY_RIGHTCTRL, false, true}, {0x1D, true}, 0x9D);
    row("right Shift", {KEY_RIGHTSHIFT}, {0x36, false}, 0x36);
    row("Up", {KEY_UP}, {0x48, true}, 0xC8);
    row("keypad 8, the same key without Num Lock", {KEY_KP8}, {0x48, false}, 0x48);
    row("keypad 2", {KEY_KP2}, {0x50, false}, 0x50);
    row("keypad Enter", {KEY_KPENTER}, {0x1C, true}, 0x9C);
    row("keypad /", {KEY_KPSLASH}, {0x35, true}, 0xB5);
    row("keypad *", {KEY_KPASTERISK}, {0x37, false}, 0x37);
    row("Delete", {KEY_DELETE}, {0x53, true}, 0xD3);
    row("keypad Del", {KEY_KPDOT}, {0x53, false}, 0x53);
    row("left Windows", {KEY_LEFTMETA}, {0x5B, true}, 0xDB);
    row("menu key", {KEY_COMPOSE}, {0x5D, true}, 0xDD);
    row("key beside left Shift", {KEY_102ND}, {0x56, false}, 0x56);
    row("F12", {KEY_F12}, {0x58, false}, 0x58);
    // The keyboard's own codes, the other way round from what Windows reports.
    row("Num Lock is plain", {KEY_NUMLOCK}, {0x45, false}, 0x45);
    row("Pause is extended", {KEY_PAUSE}, {0x45, true}, 0xC5);
    // A held modifier changes the key itself here: Ctrl moves Pause from 0x45 to 0x46, and 0x46 +
    // 0x80 = 0xC6. Alt does the same to Print Screen below, while in Alt+A or Alt+Left it must
    // change nothing.
    row("Ctrl+Pause is Break", {KEY_PAUSE, false, true}, {0x46, true}, 0xC6);
    row("Print Screen", {KEY_SYSRQ}, {0x37, true}, 0xB7);
    row("Alt+Print Screen is SysRq", {KEY_SYSRQ, true}, {0x54, false}, 0x54);
    row("Alt+A", {KEY_A, true}, {0x1E, false}, 0x1E);
    row("left Alt itself", {KEY_LEFTALT, true}, {0x38, false}, 0x38);
    row("right Alt itself", {KEY_RIGHTALT, true}, {0x38, true}, 0xB8);
    row("F10", {KEY_F10}, {0x44, false}, 0x44);
    row("Alt+Left", {KEY_LEFT, true}, {0x4B, true}, 0xCB);
    // Scan code 0 means no key, and the codec must then give an empty result rather than a byte 0.
    row("no input code", {0}, {0, false}, NothingStored);
}

void PressedKeyTest::keyOfEachPress()
{
    QFETCH(uint, evdev);
    QFETCH(bool, alt);
    QFETCH(bool, ctrl);
    QFETCH(uint, scanCode);
    QFETCH(bool, extended);
    QFETCH(int, keyByte);

    const Key key = keyvane::qt::keyOf(PressedKey{evdev, alt, ctrl});
    QCOMPARE(uint{key.scanCode}, scanCode);
    QCOMPARE(key.extended, extended);

    const keyvane::testing::UsKeyNames layout;
    const auto stored = keyvane::KeyCodec(layout).valueOf(key, keyvane::KeyEncoding::ScanCode);
    QCOMPARE(stored ? static_cast<int>(*stored) : NothingStored, keyByte);
}

void PressedKeyTest::everyKeyOfAFullKeyboardHasItsOwnScanCode()
{
    std::set<std::uint32_t> keys;
    // The codes from KEY_ESC (1) to KEY_KPDOT (83) have no gaps, which gives 83 keys; the list
    // below adds 22 from higher up.
    for (std::uint32_t evdev = KEY_ESC; evdev <= KEY_KPDOT; ++evdev) {
        keys.insert(evdev);
    }
    for (const int evdev :
         {KEY_102ND,  KEY_F11,    KEY_F12,    KEY_KPENTER,  KEY_RIGHTCTRL, KEY_KPSLASH, KEY_SYSRQ, KEY_RIGHTALT,
          KEY_HOME,   KEY_UP,     KEY_PAGEUP, KEY_LEFT,     KEY_RIGHT,     KEY_END,     KEY_DOWN,  KEY_PAGEDOWN,
          KEY_INSERT, KEY_DELETE, KEY_PAUSE,  KEY_LEFTMETA, KEY_RIGHTMETA, KEY_COMPOSE}) {
        keys.insert(static_cast<std::uint32_t>(evdev));
    }
    // 83 + 22 = 105. The set merges duplicates, so a key listed twice or one already in the range
    // shows up here as a smaller count.
    QCOMPARE(keys.size(), std::size_t{105});

    // Keyed by scan code and extended flag together, since pairs such as Up and keypad 8 share
    // 0x48 and differ only in the flag.
    std::map<std::pair<int, bool>, std::uint32_t> owners;
    for (std::uint32_t evdev : keys) {
        const Key key = keyvane::keyOfEvdev(evdev);
        QVERIFY2(key.scanCode != 0, qPrintable(QStringLiteral("input code %1 has no scan code").arg(evdev)));
        // On a clash emplace keeps the earlier entry and `owner` points to it, which lets the
        // message name both input codes.
        const auto [owner, inserted] = owners.emplace(std::pair{int{key.scanCode}, key.extended}, evdev);
        QVERIFY2(inserted,
                 qPrintable(QStringLiteral("input codes %1 and %2 share a scan code").arg(owner->second).arg(evdev)));
    }
}

void PressedKeyTest::keysWithoutASetOneCodeArriveAsZero()
{
    for (const std::uint32_t evdev : std::initializer_list<std::uint32_t>{KEY_RESERVED, KEY_MACRO, KEY_LINEFEED,
                                                                          KEY_BRIGHTNESSUP, KEY_MICMUTE, 0xFFFF}) {
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(keyvane::keyOfEvdev(evdev), (Key{0, false}));
    }
    // Neither key is among the 105 above, yet both have a code: being an additional key is not
    // enough to arrive as zero.
    QCOMPARE(keyvane::keyOfEvdev(KEY_VOLUMEUP), (Key{0x30, true}));
    QCOMPARE(keyvane::keyOfEvdev(KEY_F13), (Key{0x64, false}));
}

void PressedKeyTest::nativeKeyCodesAreInputCodesPlusEight()
{
    // 105 - 8 = 97, which is KEY_RIGHTCTRL.
    QCOMPARE(keyvane::evdevCodeOfNativeKey(105), std::optional<std::uint32_t>(KEY_RIGHTCTRL));
    // 8 is the lowest native code with an answer. It gives an optional that holds 0, which is not
    // the same as the empty one expected for 0 below.
    QCOMPARE(keyvane::evdevCodeOfNativeKey(8), std::optional<std::uint32_t>(0));
    QCOMPARE(keyvane::evdevCodeOfNativeKey(0), std::optional<std::uint32_t>());
}

QTEST_APPLESS_MAIN(PressedKeyTest)
#include "PressedKeyTest.moc"
