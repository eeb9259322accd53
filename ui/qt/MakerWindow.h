#pragma once

#include "authoring/maker/IniMaker.h"
#include "core/Startup.h"
#include "ui/qt/Dialogs.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class QHBoxLayout;

namespace keyvane::qt {

class KeyCaptureFilter;

// The window "Make a Keyvane.ini": the game's file, the learn and the scan ways of finding
// its keys, the entries found with the captions, and Save. The session (IniMaker) keeps
// every rule and makes every text; the window shows its views and hands it the user's
// clicks, edits and key presses.
class MakerWindow final : public QDialog {
    Q_OBJECT

  public:
    MakerWindow(Dialogs& dialogs, FileSystem& files, const ProfileReader& profiles,
                const KeyboardLayout& keyboardLayout);

    // Shows the window modally, with the game's file in it when one is given, until it is
    // closed or Save has written a "Keyvane.ini": then what was saved.
    [[nodiscard]] std::optional<MadeIni> run(const std::optional<std::string>& gameFile);

    // The session, as a test looks at it.
    [[nodiscard]] const authoring::IniMaker& session() const noexcept { return maker_; }

  protected:
    bool event(QEvent* event) override;

  private:
    QWidget* makeGameFilePart();
    QGroupBox* makeLearnPart();
    QGroupBox* makeScanPart();
    QGroupBox* makeEntriesPart();

    void BrowseClick();
    void chooseGameFile(const std::string& path);
    void WayClick();
    void CompareClick();
    void CandidateSelect(int row);
    void AddClick();
    void SkipClick();
    void AddUnknownClick();
    void RemoveKeyClick();
    void FindClick();
    void UseTableClick();
    void EntryEdited(int row, int column);
    void RemoveEntryClick();
    void SaveClick();
    // The timer's tick: a save of the game noticed is compared at once.
    void WatchGameFile();
    void AppMessage(Key key);

    // A key button clicked: the window holds the focus while the capture waits, and gives
    // it back to `startedBy` after.
    void startCapture(authoring::KeyCapture capture, QPushButton* startedBy);
    [[nodiscard]] QPushButton* scanKeyButton(std::size_t index);

    // Shows the session's state: texts, lists, and which controls take clicks.
    void render();
    void renderLearnView();
    void renderScanView();
    void renderEntries();
    void say(const UserMessage& message);
    // An error that escapes a handler is shown in the error box; the window goes on.
    void runHandler(const std::function<void()>& handler);

    Dialogs& dialogs_;
    authoring::IniMaker maker_;
    std::optional<MadeIni> made_;
    KeyCaptureFilter* keyCapture_;
    QTimer* watchTimer_;
    // The button whose capture the last key press ended, until that press reaches the window.
    QPushButton* focusAfterCapture_ = nullptr;
    QPushButton* captureStartedBy_ = nullptr;

    QLineEdit* gameFileEdit_ = nullptr;
    QPushButton* browseButton_ = nullptr;
    QRadioButton* learnWay_ = nullptr;
    QRadioButton* scanWay_ = nullptr;

    QGroupBox* learnBox_ = nullptr;
    QLabel* learnStatus_ = nullptr;
    QLabel* learnWarnings_ = nullptr;
    QPushButton* compareButton_ = nullptr;
    QPushButton* skipButton_ = nullptr;
    QListWidget* candidates_ = nullptr;
    QLineEdit* actionEdit_ = nullptr;
    QPushButton* keySetButton_ = nullptr;
    QPushButton* addButton_ = nullptr;

    QGroupBox* scanBox_ = nullptr;
    QHBoxLayout* scanKeysRow_ = nullptr;
    std::vector<QPushButton*> scanKeyButtons_;
    QPushButton* addKeyButton_ = nullptr;
    QPushButton* addUnknownButton_ = nullptr;
    QPushButton* removeKeyButton_ = nullptr;
    QPushButton* findButton_ = nullptr;
    QLabel* scanStatus_ = nullptr;
    QListWidget* tables_ = nullptr;
    QPushButton* useTableButton_ = nullptr;

    QTableWidget* entries_ = nullptr;
    QPushButton* removeEntryButton_ = nullptr;
    std::vector<QLineEdit*> captionEdits_;
    QPushButton* saveButton_ = nullptr;
};

} // namespace keyvane::qt
