#pragma once

#include "authoring/maker/IniMaker.h"
#include "core/Startup.h"
#include "ui/qt/Dialogs.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class QGridLayout;
class QScrollArea;

namespace keyvane::qt {

class KeyCaptureFilter;

// The window "Make a Keyvane.ini": the game's file, the learn and the scan ways of finding
// its keys, the entries found with the captions, and Save. The session (IniMaker) keeps
// every rule and makes every text; the window renders its view and hands it each click,
// edit, key press and tick of the timer in one call.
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

  public slots:
    // Esc and the close box: the session says whether unsaved entries are asked about.
    void reject() override;

  protected:
    // While a capture waits, a click anywhere in the window ends it, and the key press it
    // took reaches no control.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* makeGameFilePart();
    QGroupBox* makeLearnPart();
    QGroupBox* makeScanPart();
    QGroupBox* makeEntriesPart();
    // A button of the window: `onClick` is its event for the session.
    QPushButton* makeButton(QWidget* parent, const QString& name, std::string_view caption,
                            authoring::MakerControl control, const std::function<void()>& onClick);

    void BrowseClick();
    void chooseGameFile(const std::string& path);
    void AddClick();
    void UseTableClick();
    void SaveClick();
    void AppMessage(Key key);

    [[nodiscard]] QPushButton* scanKeyButton(std::size_t index);
    void fitScanKeys(std::size_t shown);

    // Hands one event to the session and shows its state after it.
    void act(const std::function<void()>& event);
    // Shows the session's view: texts, lists, and which controls take clicks.
    void render();
    void renderLearnView(const authoring::LearnView& view);
    void renderScanView(const authoring::ScanView& view);
    void renderEntries(const authoring::MakerView& view);
    void say(const UserMessage& message);
    // An error that escapes a handler is shown in the error box; the window goes on.
    void runHandler(const std::function<void()>& handler);

    Dialogs& dialogs_;
    authoring::IniMaker maker_;
    std::optional<MadeIni> made_;
    KeyCaptureFilter* keyCapture_;
    QTimer* watchTimer_;
    // The key press a capture took, until it reaches the focused control.
    bool keyTaken_ = false;
    // The controls whose clicks the session allows, and which.
    std::vector<std::pair<authoring::MakerControl, QWidget*>> controls_;

    QLineEdit* gameFileEdit_ = nullptr;
    QRadioButton* learnWay_ = nullptr;
    QRadioButton* scanWay_ = nullptr;

    QGroupBox* learnBox_ = nullptr;
    QLabel* learnStatus_ = nullptr;
    QLabel* learnWarnings_ = nullptr;
    QListWidget* candidates_ = nullptr;
    QLineEdit* actionEdit_ = nullptr;
    QPushButton* keySetButton_ = nullptr;

    QGroupBox* scanBox_ = nullptr;
    QScrollArea* scanKeysView_ = nullptr;
    QGridLayout* scanKeysGrid_ = nullptr;
    std::vector<QPushButton*> scanKeyButtons_;
    std::vector<QWidget*> scanTabOrder_; // from the scan way to "Use this table", the keys' buttons left out
    QPushButton* addKeyButton_ = nullptr;
    QLabel* scanStatus_ = nullptr;
    QListWidget* tables_ = nullptr;

    QTableWidget* entries_ = nullptr;
    std::vector<QLineEdit*> captionEdits_;
};

} // namespace keyvane::qt
