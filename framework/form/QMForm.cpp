// Construction of the base form: host skin flag, hint window, border and caption buttons.

#include "framework/form/QMForm.h"

#include <exception>

#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "framework/form/HmSkinSubClass.h"
#include "framework/skin/QmTitleButton.h"
#include "framework/skin/SkinResManager.h"
#include "platform/host/HostInterface.h"

using mavu::host::HostInterface;

namespace {

/// Height of the caption band, the same for every form.
constexpr int kCaptionHeight = 30;

/// The host's skin flag, refreshed at every form's construction.
bool hostSkinFlag = false;

/// A command the form posts to itself, as a caption button's click posts its system command.
template <typename Command> void post(QWidget* form, Command command) {
    QMetaObject::invokeMethod(form, command, Qt::QueuedConnection);
}

} // namespace

TQMForm::TQMForm(QWidget* owner) : TZoomForm(owner) {
    LoadSkinFlag();
    m_skinned = hostSkinFlag;
    if (HostInterface::IsNewHost()) {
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
    if (visible && !m_constructed)
        CompleteConstruction();
    TZoomForm::setVisible(visible);
}

// The controls of a derived form exist only once its constructor has run, so the zoom and the skinning of
// the controls wait for the first show.
void TQMForm::CompleteConstruction() {
    m_constructed = true;
    try {
        SetResolutionRate(HostInterface::GetZoomSize());
    } catch (const std::exception&) {
        SetResolutionRate(100);
    }
    SetAutoResolution(false);
    ApplySkin();
    PlaceForm();
}

void TQMForm::PlaceForm() {
    if (m_position == poDesigned)
        return;
    QRect area = screen()->availableGeometry();
    if (m_position == poMainFormCenter) {
        try {
            if (const QWidget* main = HostInterface::GetHostMainWindow())
                area = main->frameGeometry();
        } catch (const std::exception&) {
            // Without a host window the form centres on the screen.
        }
    }
    move(area.center() - rect().center());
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
    if (windowFlags().testFlag(Qt::FramelessWindowHint) != frameless)
        setWindowFlag(Qt::FramelessWindowHint, frameless);
    if (!m_skinned)
        return;
    // The skinned frame: the border on three sides and the caption band on top.
    const int border = m_borderStyle == bsNone ? 0 : kSkinBorderWidth;
    setContentsMargins(border, m_captionHeight, border, border);
    setMouseTracking(true);
    UpdateTitleButtons();
}

TQMForm::ButtonPictures TQMForm::LoadButtonPictures(const QString& prefix) {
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
    if (!m_closeButton)
        return;
    const bool dialog = m_borderStyle == bsDialog;
    const bool systemMenu = dialog || m_borderIcons.testFlag(biSystemMenu);
    m_closeButton->SetVisible(systemMenu);
    m_maximizeButton->SetVisible(systemMenu && !dialog && m_borderIcons.testFlag(biMaximize));
    m_minimizeButton->SetVisible(systemMenu && !dialog && m_borderIcons.testFlag(biMinimize));
    update();
}

void TQMForm::SetMaximizePictures() {
    const ButtonPictures& pictures = isMaximized() ? m_maximizePictures : m_restorePictures;
    m_maximizeButton->SetPictures(pictures.normal, pictures.down, pictures.hover);
    update();
}

QList<TQmTitleButton*> TQMForm::TitleButtons() const {
    if (!m_closeButton)
        return {};
    return {m_minimizeButton, m_maximizeButton, m_closeButton, m_menuButton};
}
