#include "ui/qt/PressedKey.h"
#include "core/KeyCodec.h"
#include "core/platform/posix/EvdevScanCodes.h"

#include <QTest>

#include <linux/input-event-codes.h>

#include <map>
#include <set>

using keyvane::ScanCode;
using keyvane::qt::PressedKey;

class PressedKeyTest : public QObject {
    Q_OBJECT

  private slots:
    void keyValueOfEachPress_data();
    void keyValueOfEachPress();
    void everyKeyOfAFullKeyboardHasItsOwnScanCode();
    void keysWithoutASetOneCodeArriveAsZero();
    void nativeKeyCodesAreInputCodesPlusEight();
};

namespace {

struct Press {
    std::uint32_t evdev;
    bool alt = false;
    bool ctrl = false;
    bool repeat = false;
};

} // namespace

void PressedKeyTest::keyValueOfEachPress_data()
{
    QTest::addColumn<uint>("evdev");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<uint>("lParam");
    QTest::addColumn<uint>("keyByte"); // what the core stores for it

    const auto row = [](const char* name, Press press, std::uint32_t lParam, std::uint32_t keyByte) {
        QTest::newRow(name) << uint{press.evdev} << press.alt << press.ctrl << press.repeat << uint{lParam}
                            << uint{keyByte};
    };
    row("A", {KEY_A}, 0x001E0001, 0x1E);
    row("left Ctrl", {KEY_LEFTCTRL, false, true}, 0x001D0001, 0x1D);
    row("right Ctrl", {KEY_RIGHTCTRL, false, true}, 0x011D0001, 0x9D);
    row("right Shift", {KEY_RIGHTSHIFT}, 0x00360001, 0x36);
    row("Up", {KEY_UP}, 0x01480001, 0xC8);
    row("keypad 8, the same key without Num Lock", {KEY_KP8}, 0x00480001, 0x48);
    row("keypad 2", {KEY_KP2}, 0x00500001, 0x50);
    row("keypad Enter", {KEY_KPENTER}, 0x011C0001, 0x9C);
    row("keypad /", {KEY_KPSLASH}, 0x01350001, 0xB5);
    row("keypad *", {KEY_KPASTERISK}, 0x00370001, 0x37);
    row("Delete", {KEY_DELETE}, 0x01530001, 0xD3);
    row("keypad Del", {KEY_KPDOT}, 0x00530001, 0x53);
    row("left Windows", {KEY_LEFTMETA}, 0x015B0001, 0xDB);
    row("menu key", {KEY_COMPOSE}, 0x015D0001, 0xDD);
    row("key beside left Shift", {KEY_102ND}, 0x00560001, 0x56);
    row("F12", {KEY_F12}, 0x00580001, 0x58);
    // Windows' own conventions, which the core turns back into the keyboard's.
    row("Num Lock arrives extended", {KEY_NUMLOCK}, 0x01450001, 0x45);
    row("Pause arrives plain", {KEY_PAUSE}, 0x00450001, 0xC5);
    row("Ctrl+Pause is Break", {KEY_PAUSE, false, true}, 0x01460001, 0xC6);
    row("Print Screen", {KEY_SYSRQ}, 0x01370001, 0xB7);
    row("Alt+Print Screen is SysRq", {KEY_SYSRQ, true}, 0x20540001, 0x54);
    row("Alt+A", {KEY_A, true}, 0x201E0001, 0x1E);
    row("left Alt itself", {KEY_LEFTALT, true}, 0x20380001, 0x38);
    row("right Alt itself", {KEY_RIGHTALT, true}, 0x21380001, 0xB8);
    row("F10", {KEY_F10}, 0x00440001, 0x44);
    row("auto-repeated Up", {KEY_UP, false, false, true}, 0x41480001, 0xC8);
    row("auto-repeated Alt+Left", {KEY_LEFT, true, false, true}, 0x614B0001, 0xCB);
    row("no input code", {0}, 0x00000001, 0x00);
}

void PressedKeyTest::keyValueOfEachPress()
{
    QFETCH(uint, evdev);
    QFETCH(bool, alt);
    QFETCH(bool, ctrl);
    QFETCH(bool, repeat);
    QFETCH(uint, lParam);
    QFETCH(uint, keyByte);

    const std::int32_t keyValue = keyvane::qt::keyValueOf(PressedKey{evdev, alt, ctrl, repeat});
    QCOMPARE(static_cast<std::uint32_t>(keyValue), lParam);
    QCOMPARE(uint{keyvane::encodeKeyByte(keyvane::heldValueFromKeyDown(keyValue))}, keyByte);
}

void PressedKeyTest::everyKeyOfAFullKeyboardHasItsOwnScanCode()
{
    std::set<std::uint32_t> keys;
    for (std::uint32_t evdev = KEY_ESC; evdev <= KEY_KPDOT; ++evdev) {
        keys.insert(evdev);
    }
    for (const int evdev :
         {KEY_102ND,  KEY_F11,    KEY_F12,    KEY_KPENTER,  KEY_RIGHTCTRL, KEY_KPSLASH, KEY_SYSRQ, KEY_RIGHTALT,
          KEY_HOME,   KEY_UP,     KEY_PAGEUP, KEY_LEFT,     KEY_RIGHT,     KEY_END,     KEY_DOWN,  KEY_PAGEDOWN,
          KEY_INSERT, KEY_DELETE, KEY_PAUSE,  KEY_LEFTMETA, KEY_RIGHTMETA, KEY_COMPOSE}) {
        keys.insert(static_cast<std::uint32_t>(evdev));
    }
    QCOMPARE(keys.size(), std::size_t{105});

    std::map<std::pair<int, bool>, std::uint32_t> owners;
    for (std::uint32_t evdev : keys) {
        const ScanCode scanCode = keyvane::scanCodeOfEvdev(evdev);
        QVERIFY2(scanCode.code != 0, qPrintable(QStringLiteral("input code %1 has no scan code").arg(evdev)));
        const auto [owner, inserted] = owners.emplace(std::pair{int{scanCode.code}, scanCode.extended}, evdev);
        QVERIFY2(inserted,
                 qPrintable(QStringLiteral("input codes %1 and %2 share a scan code").arg(owner->second).arg(evdev)));
    }
}

void PressedKeyTest::keysWithoutASetOneCodeArriveAsZero()
{
    for (const std::uint32_t evdev : std::initializer_list<std::uint32_t>{KEY_RESERVED, KEY_MACRO, KEY_LINEFEED,
                                                                          KEY_BRIGHTNESSUP, KEY_MICMUTE, 0xFFFF}) {
        QCOMPARE(keyvane::scanCodeOfEvdev(evdev), (ScanCode{0, false}));
    }
    QCOMPARE(keyvane::scanCodeOfEvdev(KEY_VOLUMEUP), (ScanCode{0x30, true}));
    QCOMPARE(keyvane::scanCodeOfEvdev(KEY_F13), (ScanCode{0x64, false}));
}

void PressedKeyTest::nativeKeyCodesAreInputCodesPlusEight()
{
    QCOMPARE(keyvane::evdevCodeOfNativeKey(105), std::optional<std::uint32_t>(KEY_RIGHTCTRL));
    QCOMPARE(keyvane::evdevCodeOfNativeKey(8), std::optional<std::uint32_t>(0));
    QCOMPARE(keyvane::evdevCodeOfNativeKey(0), std::optional<std::uint32_t>());
}

QTEST_APPLESS_MAIN(PressedKeyTest)
#include "PressedKeyTest.moc"
