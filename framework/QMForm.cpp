/*
 * Gives the module's forms their common window behaviour: skinned caption and border, host zoom,
 * caption words, host messages, modal display and own hints. Construction reads the host's skin
 * flag and makes the caption buttons; zoom and control skinning wait for the first
 * setVisible(true) or ShowModal. Each show the program makes then replaces the words and calls
 * FormShow. Mouse and paint events feed the caption buttons of skinned forms. All forms share the
 * skin flag and the list of host windows disabled for modal dialogs.
 */
#include "framework/QMForm.h"

#include <exception>

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "common/Z9Public.h"
#include "common/qmComm.h"
#include "framework/ControlSort.h"
#include "framework/HmSkinSubClass.h"
#include "framework/QmTitleButton.h"
#include "framework/SkinResManager.h"
#include "platform/base/Settings.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmSearchCombox.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"
#include "platform/host/UiDriver.h"

namespace HostEvent = mavu::host::HostEvent;
using mavu::host::HostInterface;
using mavu::host::HostMessageEvent;

namespace {

// Skin metrics, the same for every form.
constexpr int kCaptionHeight = 30;
constexpr int kSkinBorderWidth = 1;
// The hint timer ticks every 100 ms, so a hint appears at the first tick that finds the cursor at
// rest for this long.
constexpr int kHintRestMs = 1000;

/// The host's skin flag, refreshed at every form's construction.
bool hostSkinFlag = false;

/// The host windows disabled for the running modal dialogs, the innermost last.
QList<QPointer<QWidget>>& disabledHostWindows() {
    // QPointer entries turn null when a host window is destroyed while a dialog runs, so enabling
    // can skip them.
    static QList<QPointer<QWidget>> windows;
    return windows;
}

/// The texts of a component that the caption words are replaced in.
enum class WordTexts { Caption, CaptionAndHint, Text, Items, ColumnTitles, FieldLabels, PickerCaption };

/// The classes whose texts hold caption words, by lower-case platform class name; a subclass is not listed.
const QHash<QString, WordTexts>& wordClasses() {
    // Keys must be lower case: ReplaceOwnedWords lowers the class name before the lookup.
    static const QHash<QString, WordTexts> classes = {
        {QStringLiteral("tlabel"), WordTexts::Caption},
        {QStringLiteral("tqmbitbtn"), WordTexts::Caption},
        {QStringLiteral("tcheckbox"), WordTexts::Caption},
        {QStringLiteral("tradiobutton"), WordTexts::Caption},
        {QStringLiteral("tgroupbox"), WordTexts::Caption},
        {QStringLiteral("tqmcheckbox"), WordTexts::Caption},
        {QStringLiteral("ttabsheet"), WordTexts::Caption},
        {QStringLiteral("tbutton"), WordTexts::Caption},
        {QStringLiteral("tspeedbutton"), WordTexts::CaptionAndHint},
        {QStringLiteral("ttoolbutton"), WordTexts::CaptionAndHint},
        {QStringLiteral("tqmedit"), WordTexts::Text},
        {QStringLiteral("tmenuitem"), WordTexts::Caption},
        {QStringLiteral("tchecklistbox"), WordTexts::Items},
        {QStringLiteral("tqmquery"), WordTexts::FieldLabels},
        {QStringLiteral("tdbgrideh"), WordTexts::ColumnTitles},
        {QStringLiteral("tqmsearchcombox"), WordTexts::PickerCaption},
        {QStringLiteral("tassetcombox"), WordTexts::PickerCaption},
        {QStringLiteral("tcombicombox"), WordTexts::PickerCaption},
        {QStringLiteral("tstockholdercombox"), WordTexts::PickerCaption},
        {QStringLiteral("tissuercombox"), WordTexts::PickerCaption},
        {QStringLiteral("tfundcombox"), WordTexts::PickerCaption},
        {QStringLiteral("tseatcombox"), WordTexts::PickerCaption},
    };
    return classes;
}

bool isClass(const QObject* object, const char* className) {
    // Compares the exact class name, unlike inherits(): a class derived from QTableView is not
    // taken for the data grid.
    return qstrcmp(object->metaObject()->className(), className) == 0;
}

/// The platform class a component stands for in the caption-word list: a plain page of a tab widget is a
/// tab sheet, an action a menu item, a table view the data grid, a list widget the check list.
QString wordClassName(const QObject* component) {
    // A plain QWidget counts as a tab sheet only when a tab widget owns it as a page; otherwise it
    // falls through to ControlClassName.
    if (isClass(component, "QWidget") && PageOwner(component))
        return QStringLiteral("TTabSheet");
    if (isClass(component, "QAction"))
        return QStringLiteral("TMenuItem");
    if (isClass(component, "QTableView"))
        return QStringLiteral("TDBGridEh");
    if (isClass(component, "QListWidget"))
        return QStringLiteral("TCheckListBox");
    return ControlClassName(component);
}

/// A frame of this system: a class whose nearest Qt ancestor is QFrame.
bool isFrame(const QObject* object) {
    const QMetaObject* meta = object->metaObject();
    // Climbs to the first class whose name starts with 'Q'. A class derived directly from QFrame
    // stops there and counts; one derived from QLabel stops at QLabel and does not, and a plain
    // QFrame is ruled out by the test against its own class.
    while (meta && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta && meta != object->metaObject() && meta == &QFrame::staticMetaObject;
}

/// A caption word, or its default when the parameter cannot be read.
QString captionWord(QString (*read)(), const QString& fallback) {
    try {
        return read();
    } catch (const std::exception&) {
        return fallback;
    }
}

/// (left, top)-(right, bottom), the right and bottom edges outside.
QRect edges(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

/// A command the form posts to itself, as a caption button's click posts its system command.
template <typename Command> void post(QWidget* form, Command command) {
    // The queued call runs after the current event handler has returned, so a close does not take
    // place inside the button's own click. Qt drops the call if the form is gone by then.
    QMetaObject::invokeMethod(form, command, Qt::QueuedConnection);
}

} // namespace

void SetComboOwnerDraw(QWidget* control) {
    auto* combo = qobject_cast<TQmComboBox*>(control);
    // Controls that are not combo boxes give a null cast and are left alone, as are the styles
    // csDropDown and csSimple.
    if (combo && combo->Style() != csDropDown && combo->Style() != csSimple)
        combo->SetStyle(csOwnerDrawVariable);
}

TQMForm::TQMForm(QWidget* owner) : TZoomForm(owner) {
    // The flag has to be read before the rest: m_skinned decides on caption buttons, margins and
    // the frameless window. The form keeps its own copy, so a later form that refreshes the shared
    // flag does not change this one.
    LoadSkinFlag();
    m_skinned = hostSkinFlag;
    if (HostInterface::IsNewHost()) {
        // Hint label, clock and timer exist only under the new host; HintTimerTick tests the label
        // before it uses anything else.
        m_hintWindow = new QLabel(this, Qt::ToolTip);
        m_hintWindow->setObjectName(QStringLiteral("HintWindow"));
        m_hintWindow->setWordWrap(true);
        m_hintWindow->setMaximumWidth(280);
        m_hintWindow->setForegroundRole(QPalette::ToolTipText);
        m_hintWindow->setBackgroundRole(QPalette::ToolTipBase);
        m_hintWindow->setAutoFillBackground(true);
        m_hintClock.start();
        m_hintTimer = new QTimer(this);
        m_hintTimer->setInterval(100);
        connect(m_hintTimer, &QTimer::timeout, this, [this] {
            // A hint tick never disturbs the form.
            try {
                HintTimerTick(QCursor::pos(), m_hintClock.elapsed());
            } catch (...) {
            }
        });
        m_hintTimer->start();
    }
    resize(696, 480);
    // The buttons must exist before ApplyBorder, whose call to UpdateTitleButtons sets their first
    // visibility and does nothing without them.
    if (m_skinned)
        CreateTitleButtons();
    ApplyBorder();
}

void TQMForm::LoadSkinFlag() {
    hostSkinFlag = HostInterface::GetHostSkinValues();
}

int TQMForm::SkinBorderWidth() const {
    return kSkinBorderWidth;
}

void TQMForm::setVisible(bool visible) {
    // Catches the first show whichever way it comes, as Qt's show functions end in setVisible.
    if (visible && !m_constructed)
        CompleteConstruction();
    TZoomForm::setVisible(visible);
}

// The controls of a derived form exist only once its constructor has run, so the zoom and the skinning of
// the controls wait for the first show.
void TQMForm::CompleteConstruction() {
    // Set before the work starts, so a show triggered during the zoom or skinning cannot begin it
    // a second time.
    m_constructed = true;
    try {
        SetResolutionRate(HostInterface::GetZoomSize());
    } catch (const std::exception&) {
        // Without a readable host zoom the form opens at 100, unscaled.
        SetResolutionRate(100);
    }
    SetAutoResolution(false);
    ApplySkin();
}

void TQMForm::ApplySkin() {
    if (m_skinned)
        SkinControls(this);
    else if (HostInterface::IsNewHost())
        DisableShowHints(this);
}

void TQMForm::SetBorderStyle(TFormBorderStyle style) {
    m_borderStyle = style;
    ApplyBorder();
}

void TQMForm::SetBorderIcons(TBorderIcons icons) {
    m_borderIcons = icons;
    UpdateTitleButtons();
}

void TQMForm::ApplyBorder() {
    m_captionHeight = m_borderStyle == bsNone ? 0 : kCaptionHeight;
    const bool frameless = m_skinned || m_borderStyle == bsNone;
    // Changed only when it differs, because Qt hides a visible window whose flags are set.
    if (windowFlags().testFlag(Qt::FramelessWindowHint) != frameless)
        setWindowFlag(Qt::FramelessWindowHint, frameless);
    if (!m_skinned)
        return;
    // The skinned frame: the border on three sides and the caption band on top.
    const int border = m_borderStyle == bsNone ? 0 : kSkinBorderWidth;
    // With a border the margins are 1, 30, 1, 1, which keeps layouts clear of the painted frame;
    // with bsNone all four are 0.
    setContentsMargins(border, m_captionHeight, border, border);
    // Without tracking Qt reports moves only while a mouse button is down, and the caption buttons
    // could not react to hovering.
    setMouseTracking(true);
    UpdateTitleButtons();
}

TQMForm::ButtonPictures TQMForm::LoadButtonPictures(const QString& prefix) {
    // The prefix "png.common.button.close" loads its ".normal", ".down" and ".hover" pictures, in
    // the order of the struct's fields.
    return {LoadSkinPicture(prefix + QStringLiteral(".normal")), LoadSkinPicture(prefix + QStringLiteral(".down")),
            LoadSkinPicture(prefix + QStringLiteral(".hover"))};
}

TQmTitleButton* TQMForm::CreateTitleButton(const ButtonPictures& pictures, int rightMargin) {
    auto* button = new TQmTitleButton(this);
    button->SetPictures(pictures.normal, pictures.down, pictures.hover);
    if (pictures.normal) {
        button->SetWidth(pictures.normal->width());
        button->SetHeight(pictures.normal->height());
    }
    // The margin is measured to the button's left edge, so the next button can start from it. With
    // pictures 30 wide, close gets 30, maximize 60, minimize 90 and the menu button 130, including
    // its extra gap of 10. The width must be set before this line.
    button->SetRightMargin(button->Width() + rightMargin);
    return button;
}

// Both picture sets of the maximize button are loaded here, so that a change of the window state never has
// to load (and possibly fail) inside an event.
void TQMForm::CreateTitleButtons() {
    m_restorePictures = LoadButtonPictures(QStringLiteral("png.common.button.normal"));
    m_maximizePictures = LoadButtonPictures(QStringLiteral("png.common.button.max"));
    m_closeButton = CreateTitleButton(LoadButtonPictures(QStringLiteral("png.common.button.close")), 0);
    m_closeButton->SetOnClick([this] { post(this, [this] { close(); }); });
    m_maximizeButton =
        CreateTitleButton(isMaximized() ? m_maximizePictures : m_restorePictures, m_closeButton->RightMargin());
    m_maximizeButton->SetOnClick([this] {
        post(this, [this] {
            if (isMaximized() || isMinimized())
                showNormal();
            else
                showMaximized();
        });
    });
    m_minimizeButton =
        CreateTitleButton(LoadButtonPictures(QStringLiteral("png.common.button.min")), m_maximizeButton->RightMargin());
    m_minimizeButton->SetOnClick([this] { showMinimized(); });
    m_menuButton = CreateTitleButton(LoadButtonPictures(QStringLiteral("png.common.button.menubtn")),
                                     m_minimizeButton->RightMargin() + 10);
    m_menuButton->SetVisible(false);
}

void TQMForm::UpdateTitleButtons() {
    // CreateTitleButtons makes the four buttons together, so testing one is enough; a form without
    // a skin has none.
    if (!m_closeButton)
        return;
    // A bsDialog form shows the close button whatever its border icons say, and neither maximize
    // nor minimize. The menu button is not touched here and stays hidden.
    const bool dialog = m_borderStyle == bsDialog;
    const bool systemMenu = dialog || m_borderIcons.testFlag(biSystemMenu);
    m_closeButton->SetVisible(systemMenu);
    m_maximizeButton->SetVisible(systemMenu && !dialog && m_borderIcons.testFlag(biMaximize));
    m_minimizeButton->SetVisible(systemMenu && !dialog && m_borderIcons.testFlag(biMinimize));
    update();
}

void TQMForm::SetMaximizePictures() {
    // m_maximizePictures belongs to the maximized window and m_restorePictures to the other
    // states, the same choice as at creation.
    const ButtonPictures& pictures = isMaximized() ? m_maximizePictures : m_restorePictures;
    m_maximizeButton->SetPictures(pictures.normal, pictures.down, pictures.hover);
    update();
}

QList<TQmTitleButton*> TQMForm::TitleButtons() const {
    // The empty list lets the mouse and leave handlers loop over the buttons without asking for
    // the skin.
    if (!m_closeButton)
        return {};
    return {m_minimizeButton, m_maximizeButton, m_closeButton, m_menuButton};
}

// ---- Caption words -------------------------------------------------------------------------------

void TQMForm::ReadCaptionWords() {
    // Read again at each show, so a changed parameter takes effect then; a failed read falls back
    // to the default word.
    m_fundWord = captionWord(GetFundCaption, QStringLiteral("基金"));
    m_companyWord = captionWord(GetCompanyCaption, QStringLiteral("公司"));
    m_combiWord = captionWord(GetCombiCaption, QStringLiteral("组合"));
}

QString TQMForm::ReplaceFundWord(const QString& text) const {
    return QString(text).replace(QStringLiteral("@JJ@"), m_fundWord);
}

QString TQMForm::ReplaceCaptionWords(const QString& text) const {
    QString result = text;
    // In schema 9 the longer patterns must come first. "@ZH@名称" becomes "账号名称"; if "@ZH@" were
    // replaced before it, the combi word followed by "名称" would be left. For the same reason
    // "资产单元编号" precedes "资产单元", and that precedes "单元".
    if (GetImageSchema() == 9) {
        result.replace(QStringLiteral("@JJ@"), m_fundWord)
            .replace(QStringLiteral("@JG@"), m_companyWord)
            .replace(QStringLiteral("@ZH@编号"), m_combiWord)
            .replace(QStringLiteral("@ZH@名称"), QStringLiteral("账号名称"))
            .replace(QStringLiteral("@ZH@"), m_combiWord)
            .replace(QStringLiteral("资产单元编号"), m_combiWord)
            .replace(QStringLiteral("资产单元名称"), QStringLiteral("账号名称"))
            .replace(QStringLiteral("资产单元"), m_combiWord)
            .replace(QStringLiteral("单元"), m_combiWord);
    } else {
        result.replace(QStringLiteral("@JG@"), m_companyWord)
            .replace(QStringLiteral("@ZH@"), m_combiWord)
            .replace(QStringLiteral("@JJ@"), m_fundWord);
    }
    return result;
}

// Read once per host ini file: in a process that is once, tests may point the host elsewhere.
int TQMForm::GetImageSchema() {
    static QString readFrom;
    static int schema = 1;
    const QString ini = mavu::Settings::hostIniPath();
    // The file is read again only when its path changes. A value that is not a number counts as
    // schema 1.
    if (ini != readFrom) {
        bool ok = false;
        const int value =
            mavu::Settings::read(ini, QStringLiteral("ImageSchema"), QStringLiteral("SchemaNo"), 1).toInt(&ok);
        schema = ok ? value : 1;
        readFrom = ini;
    }
    return schema;
}

void TQMForm::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, for example on restoring a minimized window,
    // and must not run FormShow again. Words are replaced before FormShow, so texts that FormShow
    // sets itself wait until the next show.
    if (!event->spontaneous()) {
        ReadCaptionWords();
        setWindowTitle(ReplaceCaptionWords(windowTitle()));
        ReplaceOwnedWords(this);
        FormShow();
    }
    TZoomForm::showEvent(event);
}

// Everything a form holds, in creation order; another window holds its own words.
void TQMForm::ReplaceOwnedWords(QObject* owner) {
    // children() also yields objects that are not widgets, which is how actions and queries get
    // their words.
    for (QObject* child : owner->children()) {
        if (const auto* widget = qobject_cast<QWidget*>(child); widget && widget->isWindow())
            continue;
        if (isFrame(child)) {
            ReplaceFrameWords(static_cast<QWidget*>(child));
        } else {
            ReplaceComponentWords(wordClassName(child).toLower(), child);
            ReplaceOwnedWords(child);
        }
    }
}

void TQMForm::ReplaceFrameWords(QWidget* frame) {
    frame->setToolTip(ReplaceCaptionWords(frame->toolTip()));
    ReplaceOwnedWords(frame);
}

void TQMForm::ReplaceProperty(QObject* component, const char* name) {
    const QVariant value = component->property(name);
    // A property the component lacks reads as an invalid value and is skipped. The caption case
    // relies on this when it tries both "text" and "title".
    if (value.typeId() == QMetaType::QString)
        component->setProperty(name, ReplaceCaptionWords(value.toString()));
}

void TQMForm::ReplaceComponentWords(const QString& className, QObject* component) {
    const auto found = wordClasses().constFind(className);
    if (found == wordClasses().constEnd())
        return;
    switch (*found) {
    case WordTexts::CaptionAndHint:
        ReplaceProperty(component, "toolTip");
        [[fallthrough]];
    case WordTexts::Caption:
        // A tab sheet's caption is kept by the tab widget and not by the page, so it is changed
        // there.
        if (QTabWidget* tabs = PageOwner(component)) {
            const int index = tabs->indexOf(static_cast<QWidget*>(component));
            tabs->setTabText(index, ReplaceCaptionWords(tabs->tabText(index)));
        }
        ReplaceProperty(component, "text");
        ReplaceProperty(component, "title");
        break;
    case WordTexts::Text:
        ReplaceProperty(component, "text");
        break;
    case WordTexts::Items:
        if (auto* list = qobject_cast<QListWidget*>(component)) {
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setText(ReplaceCaptionWords(list->item(i)->text()));
        }
        break;
    case WordTexts::ColumnTitles:
        if (auto* grid = qobject_cast<QAbstractItemView*>(component); grid && grid->model()) {
            QAbstractItemModel* model = grid->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                // By Qt's defaults the title is read with the display role and written with the
                // edit role, so a model shows the new title only if its setHeaderData accepts that
                // role.
                const QString title = model->headerData(column, Qt::Horizontal).toString();
                model->setHeaderData(column, Qt::Horizontal, ReplaceCaptionWords(title));
            }
        }
        break;
    case WordTexts::FieldLabels:
        if (auto* query = qobject_cast<TQMQuery*>(component)) {
            for (int i = 0; i < query->FieldCount(); ++i)
                query->Fields(i)->setDisplayLabel(ReplaceCaptionWords(query->Fields(i)->DisplayLabel()));
        }
        break;
    case WordTexts::PickerCaption:
        if (auto* picker = qobject_cast<TQmSearchCombox*>(component))
            picker->SetCaption(ReplaceCaptionWords(picker->GetCaption()));
        break;
    }
}

// ---- Closing, window state and host messages -----------------------------------------------------

void TQMForm::closeEvent(QCloseEvent* event) {
    // Hiding is the default; FormClose may choose another action.
    TCloseAction action = caHide;
    FormClose(action);
    switch (action) {
    case caNone:
        event->ignore();
        return;
    case caMinimize:
        event->ignore();
        showMinimized();
        return;
    case caFree:
        // Qt deletes the form once the close is accepted, so caFree suits only forms made with
        // new, not local ones such as the template preview.
        setAttribute(Qt::WA_DeleteOnClose);
        break;
    case caHide:
        break;
    }
    TZoomForm::closeEvent(event);
}

void TQMForm::changeEvent(QEvent* event) {
    // Minimizing leaves the pictures alone; they are chosen again when the window comes back.
    // Without a skin there is no button to update.
    if (event->type() == QEvent::WindowStateChange && m_maximizeButton && !isMinimized())
        SetMaximizePictures();
    TZoomForm::changeEvent(event);
}

bool TQMForm::event(QEvent* event) {
    const QEvent::Type type = event->type();
    // The three host messages are consumed here, also when the host is not the new one and nothing
    // is done; other events go to the base class.
    if (type == HostEvent::ShowForm) {
        if (!IsShowingInHost())
            SetFormVisible(true);
        return true;
    }
    if (type == HostEvent::SetZoom) {
        if (HostInterface::IsNewHost()) {
            // A failing pass cannot leave the event: it is shown as any other error of the module.
            try {
                SetResolutionRate(static_cast<const HostMessageEvent*>(event)->value());
            } catch (const std::exception& error) {
                ShowErrorBox(QString::fromUtf8(error.what()));
            }
            // Puts the form at the origin of its parent with the size the zoom pass left it.
            setGeometry(0, 0, width(), height());
        }
        return true;
    }
    if (type == HostEvent::SetSize) {
        if (HostInterface::IsNewHost()) {
            const auto* message = static_cast<const HostMessageEvent*>(event);
            setGeometry(0, 0, int(message->value()), int(message->value2()));
        }
        return true;
    }
    return TZoomForm::event(event);
}

bool TQMForm::HasAppFrame() const {
    return HostInterface::GetHostAppFrame();
}

bool TQMForm::HostAnswer(bool answer) const {
    // Without the host's application frame the widget's own state is the answer. With it, the
    // host's active form decides for pages, while a separate window keeps its own state unless it
    // is minimized.
    if (!HasAppFrame())
        return answer;
    const QWidget* active = HostInterface::GetActiveFormHandle();
    if (active == this)
        return answer;
    bool nested = false;
    const QWidget* parent = parentWidget();
    while (parent && !parent->isWindow() && !qobject_cast<const QDialog*>(parent)) {
        nested = true;
        parent = parent->parentWidget();
        if (parent && parent == active)
            return answer;
        answer = false;
    }
    if (isMinimized() && !nested)
        return false;
    return answer;
}

bool TQMForm::IsShowingInHost() const {
    return HostAnswer(!isHidden());
}

bool TQMForm::CanFocus() const {
    return HostAnswer(isVisible() && isEnabled());
}

void TQMForm::SetFormVisible(bool value) {
    setVisible(value);
}

// ---- Modal show ----------------------------------------------------------------------------------

int TQMForm::ShowModal() {
    // Done before the size is changed below, so the caption height is added to the zoomed height.
    if (!m_constructed)
        CompleteConstruction();
    // Each modal show enables again exactly the windows it disabled, so an inner dialog closing leaves the
    // outer dialog's host windows disabled; this also covers a failure while disabling.
    const qsizetype firstOwn = disabledHostWindows().size();
    const auto enableAgain = qScopeGuard([firstOwn] { EnableHostWindows(firstOwn); });
    DisableHostWindows();
    if (m_skinned && m_firstModal) {
        // The caption band takes its height from the content area. A form 480 high grows to 510 at
        // its first modal show; the flag stops it from growing again at the next.
        resize(width(), height() + m_captionHeight);
        m_firstModal = false;
    }
    return mavu::host::UiDriver::instance().execDialog(*this);
}

void TQMForm::DisableHostWindows() {
    if (!HostInterface::IsNewHost())
        return;
    // Both threads may be the same one: the second pass then finds the windows already disabled
    // and adds none twice.
    for (const QThread* thread : {HostInterface::GetNewHostMainThread(), HostInterface::GetQSThreadID()}) {
        if (!thread)
            continue;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Windows that were already disabled are not recorded, so closing the dialog does not
            // enable them. A dialog not yet shown fails the visibility test and stays usable.
            if (window->thread() == thread && window->isVisible() && window->isEnabled()) {
                window->setEnabled(false);
                disabledHostWindows().append(window);
            }
        }
    }
    if (!windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint);
    QWidget* owner = HostInterface::GetNewHostMainHandle();
    if (!owner)
        owner = HostInterface::GetNewHostLoadHandle();
    if (owner) {
        // Creates the native window; until then windowHandle() is null. It follows the flag change
        // because new flags can make Qt recreate the window.
        winId();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
}

void TQMForm::EnableHostWindows(qsizetype from) {
    QList<QPointer<QWidget>>& windows = disabledHostWindows();
    // If an outer dialog disabled three windows, an inner one starts at index 3: it enables its
    // own entries and cuts the list back to three.
    for (qsizetype i = from; i < windows.size(); ++i) {
        if (windows[i])
            windows[i]->setEnabled(true);
    }
    windows.resize(from);
}

// ---- Own hints -----------------------------------------------------------------------------------

void TQMForm::DisableShowHints(QWidget* control) {
    if (!control->toolTip().isEmpty()) {
        // Controls are remembered by object name, so two controls of the same name count as one
        // hint control. The filter is what lets the form hold back their own tool tips.
        m_hintControlNames.append(control->objectName());
        control->installEventFilter(this);
    }
    SetComboOwnerDraw(control);
    for (QWidget* child : ChildControls(control))
        DisableShowHints(child);
}

bool TQMForm::IsHintControl(const QString& name) const {
    return m_hintControlNames.contains(name);
}

bool TQMForm::eventFilter(QObject* watched, QEvent* event) {
    // The hint controls' own tool tips give way to the form's hints.
    if (event->type() == QEvent::ToolTip && IsHintControl(watched->objectName()))
        return true;
    return TZoomForm::eventFilter(watched, event);
}

void TQMForm::HintTimerTick(const QPoint& cursor, qint64 now) {
    if (!m_hintWindow)
        return;
    // A cursor over another window or outside the form ends the tick with the hint state
    // unchanged.
    QWidget* control = QApplication::widgetAt(cursor);
    if (!control || (control != this && !isAncestorOf(control)))
        return;
    if (cursor == m_lastCursor) {
        // If the cursor stops at 5000 ms, ticks up to 5900 keep the hint hidden and the one at
        // 6000 shows it.
        if (now - m_hintRestStart < kHintRestMs) {
            m_hintWindow->hide();
        } else if (IsHintControl(control->objectName()) && !control->toolTip().isEmpty()) {
            m_hintWindow->setText(control->toolTip());
            m_hintWindow->adjustSize();
            // The offset keeps the hint from lying under the cursor, where widgetAt would find the
            // label instead of the control.
            m_hintWindow->move(cursor + QPoint(14, 12));
            m_hintWindow->show();
        }
        return;
    }
    m_lastCursor = cursor;
    // The rest time restarts only while no hint is visible. With one showing, a move inside the
    // same control keeps it, and the next tick at rest moves it to the new place without another
    // wait.
    if (!m_hintWindow->isVisible()) {
        m_hintControl = control;
        m_hintRestStart = now;
    } else if (control != m_hintControl) {
        m_hintControl = control;
        m_hintWindow->hide();
    }
}

// ---- Skinned frame -------------------------------------------------------------------------------

int TQMForm::CaptionHitTest(const QPoint& position, const QPoint& screenPoint) {
    // The caption band or client result is only the start: each button then receives it together
    // with the point and can change it. The same call updates the buttons' hover state, so mouse
    // moves use it too.
    int hit = position.y() < m_captionHeight && rect().contains(position) ? HitTest::Caption : HitTest::Client;
    for (TQmTitleButton* button : TitleButtons())
        button->NCHitTest(screenPoint, hit);
    return hit;
}

void TQMForm::mouseMoveEvent(QMouseEvent* event) {
    if (m_skinned)
        CaptionHitTest(event->position().toPoint(), event->globalPosition().toPoint());
    TZoomForm::mouseMoveEvent(event);
}

void TQMForm::mousePressEvent(QMouseEvent* event) {
    if (m_skinned && event->button() == Qt::LeftButton) {
        const QPoint screenPoint = event->globalPosition().toPoint();
        const int hit = CaptionHitTest(event->position().toPoint(), screenPoint);
        for (TQmTitleButton* button : TitleButtons())
            button->NCMouseDown(screenPoint);
        // A press on the bare caption hands the drag to the window system. The hit test runs
        // first, so that a press claimed by a button does not move the form. The window handle is
        // null while there is no native window.
        if (hit == HitTest::Caption && windowHandle())
            windowHandle()->startSystemMove();
    }
    TZoomForm::mousePressEvent(event);
}

void TQMForm::mouseReleaseEvent(QMouseEvent* event) {
    if (m_skinned && event->button() == Qt::LeftButton) {
        // All buttons are told of the release, wherever the cursor is, so one that was pressed
        // learns of it even after the cursor has left it.
        for (TQmTitleButton* button : TitleButtons())
            button->MouseUp(event->globalPosition().toPoint());
    }
    TZoomForm::mouseReleaseEvent(event);
}

void TQMForm::leaveEvent(QEvent* event) {
    // The cursor left the form: no button stays hovered.
    int hit = HitTest::Client;
    for (TQmTitleButton* button : TitleButtons())
        button->NCHitTest(QPoint(), hit);
    TZoomForm::leaveEvent(event);
}

void TQMForm::paintEvent(QPaintEvent* event) {
    TZoomForm::paintEvent(event);
    if (!m_skinned || m_borderStyle == bsNone)
        return;
    QPainter painter(this);
    // A part that fails to load draws nothing; an error cannot leave a paint event.
    try {
        PaintSkinFrame(painter);
    } catch (const std::exception&) {
    }
}

void TQMForm::PaintSkinFrame(QPainter& painter) {
    const int w = width();
    const int h = height();
    const int b = kSkinBorderWidth;
    // The frame is composed off screen and copied in strips. At 696 by 480 these are 696 by 30 at
    // the top and lines one pixel wide on the other sides. The fill shows through where a part
    // leaves pixels undrawn.
    QPixmap bitmap(w, h);
    bitmap.fill(palette().color(QPalette::Window));
    {
        // The inner block ends this painter before the bitmap is drawn from; a pixmap still being
        // painted on must not serve as a source.
        QPainter canvas(&bitmap);
        DrawBorderParts(canvas);
        DrawCaptionIcon(canvas);
        DrawCaptionText(canvas);
        DrawTitleButtons(canvas);
    }
    // Only the frame's strips: the client area keeps its own painting.
    for (const QRect& strip :
         {QRect(0, 0, w, m_captionHeight), QRect(0, 0, b, h), QRect(w - b, 0, b, h), QRect(0, h - b, w, b)})
        painter.drawPixmap(strip, bitmap, strip);
}

void TQMForm::DrawBorderParts(QPainter& canvas) {
    const int w = width();
    const int h = height();
    const int b = kSkinBorderWidth;
    const int c = m_captionHeight;
    DrawSkinPart(QStringLiteral("png.common.border.topleft"), canvas, edges(0, 0, b, c));
    DrawSkinPart(QStringLiteral("png.common.border.topmid"), canvas, edges(b, 0, w - b, c));
    DrawSkinPart(QStringLiteral("png.common.border.topright"), canvas, edges(w - b, 0, w, c));
    // The side parts run down to the form's bottom edge; the bottom corners, drawn later, cover
    // their last pixel.
    DrawSkinPart(QStringLiteral("png.common.border.leftmid"), canvas, edges(0, c, b, h));
    DrawSkinPart(QStringLiteral("png.common.border.rightmid"), canvas, edges(w - b, c, w, h));
    DrawSkinPart(QStringLiteral("png.common.border.bottomleft"), canvas, edges(0, h - b, b, h));
    DrawSkinPart(QStringLiteral("png.common.border.bottommid"), canvas, edges(b, h - b, w - b, h));
    DrawSkinPart(QStringLiteral("png.common.border.bottomright"), canvas, edges(w - b, h - b, w, h));
}

void TQMForm::DrawCaptionIcon(QPainter& canvas) {
    const QString logo = mavu::Settings::besideHost(QStringLiteral("skin/form/Y8logo.png"));
    // The logo file only decides which icon is used; the picture drawn is the skin's own, 20 by 12
    // pixels at (3, 8). A failed load leaves the place empty and does not fall back to the window
    // icon.
    if (HostInterface::IsNewHost() && QFileInfo::exists(logo)) {
        try {
            DrawSkinPart(QStringLiteral("png.common.icon"), canvas, edges(3, 8, 23, 20));
        } catch (const std::exception&) {
        }
        return;
    }
    const int left = kSkinBorderWidth + 3;
    const int top = (m_captionHeight - 16) / 2 - 1;
    // The width and height are the far corner's coordinates, as the frame has always drawn it.
    const QRect target(left, top, left + 13, top + 13);
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull())
        canvas.drawPixmap(target, icon.pixmap(target.size()));
}

void TQMForm::DrawCaptionText(QPainter& canvas) {
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    canvas.setFont(font);
    canvas.setPen(Qt::white);
    // The text starts at x = 25, to the right of either icon, and runs up to the right border. The
    // buttons are drawn after it and cover the end of a long title.
    canvas.drawText(edges(kSkinBorderWidth + 24, 0, width() - kSkinBorderWidth, m_captionHeight),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, windowTitle());
}

void TQMForm::DrawTitleButtons(QPainter& canvas) {
    for (TQmTitleButton* button : {m_maximizeButton, m_minimizeButton, m_closeButton, m_menuButton}) {
        if (button)
            button->Paint(canvas);
    }
}
