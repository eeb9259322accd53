// Which controls of the window "Make a Keyvane.ini" take clicks, in each state the user
// meets: the session decides it once for both windows.
#include "tests/authoring/MakerSession.h"

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace keyvane {
namespace {

using authoring::KeyCapture;
using authoring::KeyField;
using authoring::MakerControl;
using authoring::MakerWay;
using enum authoring::MakerControl;

using testing::changed;
using testing::GameSettings;

const char* nameOf(MakerControl control)
{
    constexpr std::array names{"Browse",        "LearnWay",    "ScanWay",  "Compare", "Skip",
                               "Candidates",    "Action",      "KeySet",   "Add",     "AddKey",
                               "AddUnknownKey", "RemoveKey",   "Find",     "Tables",  "UseTable",
                               "Entries",       "RemoveEntry", "Captions", "Save"};
    static_assert(names.size() == authoring::MakerControlCount);
    return names[static_cast<std::size_t>(control)];
}

struct Scene : testing::MakerScene {
    void twoPlacesChanged()
    {
        startOn(GameSettings);
        saveGame(changed(GameSettings, {{5, '\x2E'}, {6, '\x03'}}));
        maker.compare();
    }
    void oneChanged(const std::string& label)
    {
        startOn(GameSettings);
        saveGame(changed(GameSettings, {{4, '\x24'}}));
        maker.compare();
        maker.setActionLabel(label);
    }
    void learned()
    {
        startOn(GameSettings);
        learn(changed(GameSettings, {{4, '\x24'}}), "Jump");
    }
    void scanning(const std::vector<Key>& keys)
    {
        startOn(GameSettings);
        maker.chooseWay(MakerWay::Scan);
        pressInTurn(keys);
    }
    void tablesFound()
    {
        scanning({keyCalled("W"), keyCalled("S"), keyCalled("A")});
        maker.findTables();
    }
};

TEST(MakerControls, TakeClicksAsTheStateAllows)
{
    const std::set<MakerControl> chosen{Browse, LearnWay, ScanWay, Captions, Save};
    const auto with = [](std::set<MakerControl> controls, std::initializer_list<MakerControl> more) {
        controls.insert(more);
        return controls;
    };
    const std::set<MakerControl> learning = with(chosen, {Compare, Skip, Action});
    const std::set<MakerControl> scanning = with(chosen, {AddKey, AddUnknownKey});
    const Key w = keyCalled("W");
    const Key s = keyCalled("S");
    struct Case {
        const char* name;
        std::function<void(Scene&)> state;
        std::set<MakerControl> clickable;
        std::vector<bool> scanKeys; // each key button's
    };
    const std::vector<Case> cases{
        {"no game's file yet", [](Scene&) {}, {Browse}, {}},
        {"the learn way, a copy kept", [](Scene& scene) { scene.startOn(GameSettings); }, learning, {}},
        {"one place changed", [](Scene& scene) { scene.oneChanged(""); }, with(learning, {KeySet}), {}},
        {"one place changed, the action named",
         [](Scene& scene) { scene.oneChanged("Jump"); },
         with(learning, {KeySet, Add}),
         {}},
        {"one place changed, a blank name", [](Scene& scene) { scene.oneChanged("  "); }, with(learning, {KeySet}), {}},
        {"two places changed",
         [](Scene& scene) { scene.twoPlacesChanged(); },
         with(learning, {KeySet, Candidates}),
         {}},
        {"two places changed, one picked and the action named",
         [](Scene& scene) {
             scene.twoPlacesChanged();
             scene.maker.chooseCandidate(1);
             scene.maker.setActionLabel("Difficulty");
         },
         with(learning, {KeySet, Candidates, Add}),
         {}},
        {"the key set awaited",
         [](Scene& scene) {
             scene.twoPlacesChanged();
             scene.maker.startCapture({KeyField::KeySet, 0});
         },
         {KeySet},
         {}},
        {"an entry learned", [](Scene& scene) { scene.learned(); }, with(learning, {Entries}), {}},
        {"an entry learned and selected",
         [](Scene& scene) {
             scene.learned();
             scene.maker.selectEntry(0);
         },
         with(learning, {Entries, RemoveEntry}),
         {}},
        {"the scan way", [](Scene& scene) { scene.scanning({}); }, scanning, {}},
        {"the scan way, one key and a ? (too few to find)",
         [&](Scene& scene) {
             scene.scanning({w});
             scene.maker.addUnknownKey();
         },
         with(scanning, {RemoveKey}),
         {true, true}},
        {"the scan way, two keys",
         [&](Scene& scene) {
             scene.scanning({w, s});
         },
         with(scanning, {RemoveKey, Find}),
         {true, true}},
        {"keys taken in turn",
         [&](Scene& scene) {
             scene.scanning({w});
             scene.maker.addKeys();
             scene.maker.keyDown(s);
         },
         {AddKey},
         {false, false, true}},
        {"a key pressed again",
         [&](Scene& scene) {
             scene.scanning({w, s});
             scene.maker.startCapture({KeyField::ScanKey, 0});
         },
         {},
         {true, false}},
        {"tables found, the best selected",
         [](Scene& scene) { scene.tablesFound(); },
         with(scanning, {RemoveKey, Find, Tables, UseTable}),
         {true, true, true}},
        {"tables found, none selected",
         [](Scene& scene) {
             scene.tablesFound();
             scene.maker.selectTable(std::nullopt);
         },
         with(scanning, {RemoveKey, Find, Tables}),
         {true, true, true}},
        {"a table used",
         [](Scene& scene) {
             scene.tablesFound();
             ASSERT_FALSE(scene.maker.useSelectedTable());
         },
         with(scanning, {RemoveKey, Find, Tables, UseTable, Entries}),
         {true, true, true}},
        {"a table used, back on the learn way",
         [](Scene& scene) {
             scene.tablesFound();
             ASSERT_FALSE(scene.maker.useSelectedTable());
             scene.maker.chooseWay(MakerWay::Learn);
         },
         with(learning, {Entries}),
         {false, false, false}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Scene scene;
        each.state(scene);
        const authoring::MakerView view = scene.maker.view();
        for (std::size_t i = 0; i < authoring::MakerControlCount; ++i) {
            const auto control = static_cast<MakerControl>(i);
            EXPECT_EQ(view.takesClicks(control), each.clickable.contains(control)) << nameOf(control);
        }
        std::vector<bool> keys;
        for (const authoring::KeyButtonView& key : view.scan.keys) {
            keys.push_back(key.takesClicks);
        }
        EXPECT_EQ(keys, each.scanKeys);
    }
}

using KeySetButton = testing::MakerSession;

TEST_F(KeySetButton, ReadsNoneBeforeAGamesFileIsTaken)
{
    const authoring::LearnView view = maker.learnView();
    EXPECT_EQ(view.keySet.caption, "none");
    EXPECT_FALSE(view.keySet.takesClicks);
}

} // namespace
} // namespace keyvane
