/*
 * Checks how SkinControls attaches a skinner to the controls of a form and what those skinners
 * choose and paint. The fixture writes a small picture for every known part, coloured by its name,
 * so one pixel of a rendered control tells which picture was used. Parameterised suites cover the
 * skinner of each control class, the painted pixel and the picture chosen for a state. The
 * remaining tests cover what attaching changes in a control and the host flag that turns skins on.
 * Controls and pictures must exist before SkinControls is called.
 */
#include "framework/form/HmSkinSubClass.h"

#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "framework/form/HmSkinStyle.h"
#include "framework/form/ShowSQLDlg.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/framework/FormFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Builds the names as prefix, state and optional piece, for example "png.button" with "normal" and
// "left" gives "png.button.normal.left". A part missing from this list gets no picture in the skin
// folder, so a new part has to be added here before a test can expect its colour.
QStringList SkinPartNames() {
    QStringList names;
    // For a part without pieces the list holds one empty string, not nothing: an empty list would
    // skip the inner loop and add no name. The empty piece also drops the last dot, so the name
    // ends with the state.
    const auto add = [&](const QString& prefix, const QStringList& states, const QStringList& pieces) {
        for (const QString& state : states) {
            for (const QString& piece : pieces)
                names.append(prefix + QLatin1Char('.') + state + (piece.isEmpty() ? QString() : u'.' + piece));
        }
    };
    const QStringList lmr = {QStringLiteral("left"), QStringLiteral("mid"), QStringLiteral("right")};
    // The eight places around the border take the role of the states; there is no picture for the
    // centre.
    add(QStringLiteral("png.text.border"),
        {QStringLiteral("topleft"), QStringLiteral("topmid"), QStringLiteral("topright"), QStringLiteral("midleft"),
         QStringLiteral("midright"), QStringLiteral("bottomleft"), QStringLiteral("bottommid"),
         QStringLiteral("bottomright")},
        {QString()});
    add(QStringLiteral("png.button"), {"normal", "over", "focus", "down"}, lmr);
    add(QStringLiteral("png.bitbtn"), {"normal", "over", "focus", "down"}, lmr);
    add(QStringLiteral("png.speedbtn"), {"normal", "over", "down"}, lmr);
    add(QStringLiteral("png.text"), {"normal"}, lmr);
    add(QStringLiteral("png.combox"), {"normal", "over", "down"}, {QString()});
    add(QStringLiteral("png.checkcombox"), {"normal", "over", "down"}, {QString()});
    add(QStringLiteral("png.checkbox"), {"normal", "checked"}, {QString()});
    // A prefix of its own for the check box pictures of the disabled state.
    add(QStringLiteral("png.inscheckbox"), {"uncheck", "partcheck"}, {QString()});
    add(QStringLiteral("png.radiobutton"), {"normal", "checked"}, {QString()});
    // The page control needs two calls, because its background is one picture while its tab states
    // come in three pieces.
    add(QStringLiteral("png.pagecontrol"), {"bg"}, {QString()});
    add(QStringLiteral("png.pagecontrol"), {"normal", "over", "selected"}, lmr);
    add(QStringLiteral("png.common.statusbar"), {"bg", "split"}, {QString()});
    add(QStringLiteral("png.toolbar"), {"bg"}, {QString()});
    // Five buttons with three states each, 15 names, where the state stands in the place of the
    // piece.
    add(QStringLiteral("png.common.button"), {"close", "normal", "max", "min", "menubtn"},
        {QStringLiteral("normal"), QStringLiteral("down"), QStringLiteral("hover")});
    return names;
}

/// Skins on, with a 6 x 4 picture of every part, each of its own colour, in the skin folder.
class SkinFixture : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        // Switched on for the whole fixture; the flag test below overrides it before it creates
        // its form.
        m_host.skins = true;
        // The name alone determines the colour, so the cases can work out their expected colours
        // before any picture is written. PNG keeps the colour exactly, which the pixel comparison
        // relies on.
        for (const QString& name : SkinPartNames())
            writePicture(name, QSize(6, 4), SkinPartColour(name));
    }

    // Takes one picture out of the folder that SetUp filled. Call it before SkinControls, so that
    // the skinner finds the part missing from the start.
    void removePart(const QString& name) { QFile::remove(skinFolder() + u'/' + name + QStringLiteral(".png")); }

    /// The control `create` makes, placed at 120 x 40 on a 300 x 200 form that is then skinned.
    static QWidget* skinnedControl(QWidget& form, const std::function<QWidget*(QWidget*)>& create) {
        form.resize(300, 200);
        QWidget* control = create(&form);
        // The fixed 120 x 40 gives the points of the paint cases their meaning, for instance a
        // middle at (60, 20).
        control->setGeometry(10, 10, 120, 40);
        // Comes last, because it skins the controls it finds on the form at that time. The form
        // owns the control, so the returned pointer is valid as long as the form lives.
        SkinControls(&form);
        return control;
    }
};

// Sets the three mouse and focus flags and leaves the other fields at their defaults; the small
// helpers further down change those.
THmSkinState State(bool hover, bool pressed, bool focused = false) {
    THmSkinState state;
    state.hover = hover;
    state.pressed = pressed;
    state.focused = focused;
    return state;
}

// ---- which skinner each control gets

struct AttachCase : testsupport::LabelledCase {
    // Makes the control as a child of the given form, which then owns it.
    std::function<QWidget*(QWidget*)> create;
    const char* skinner; ///< empty: not skinned
};

class SkinControlsTest : public SkinFixture, public testing::WithParamInterface<AttachCase> {};

// An empty expected name covers the controls left alone: no skinner is found and the style is not
// the shared skin style.
TEST_P(SkinControlsTest, ControlGetsTheSkinnerOfItsClassAndPaintsThroughIt) {
    QWidget form;
    QWidget* control = skinnedControl(form, GetParam().create);

    THmSkinControl* skinner = THmSkinControl::SkinnerOf(control);
    const QString expected = QString::fromLatin1(GetParam().skinner);
    // Compares the exact class name. A cast would also accept a class derived from the expected
    // one.
    EXPECT_EQ(skinner ? QString::fromLatin1(skinner->metaObject()->className()) : QString(), expected);
    // Skinned controls share one style object, so the pointer comparison tells whether this
    // control was switched to it.
    EXPECT_EQ(control->style() == THmSkinStyle::instance(), !expected.isEmpty());
    // Rendering makes the control paint once through its style, without a window on the screen.
    EXPECT_FALSE(control->grab().isNull());
}

// Plain Qt controls and the typed ones can share a skinner: the line edit, the typed edit and the
// memo all get THmSkinEdit. The class alone does not decide, as a tool button with auto-raise set
// is left without one.
INSTANTIATE_TEST_SUITE_P(
    Controls, SkinControlsTest,
    testing::Values(AttachCase{{"PushButton"},
                               [](QWidget* p) { return new QPushButton(QStringLiteral("OK"), p); },
                               "THmSkinButton"},
                    AttachCase{{"BitBtn"}, [](QWidget* p) { return new TQmBitBtn(p); }, "THmSkinBitBtn"},
                    AttachCase{{"SpeedButton"}, [](QWidget* p) { return new QToolButton(p); }, "THmSkinSpeedBtn"},
                    AttachCase{{"FlatSpeedButton"},
                               [](QWidget* p) {
                                   auto* button = new QToolButton(p);
                                   // Auto-raise is set before the skinning, which looks at it to
                                   // tell a flat button from a raised one.
                                   button->setAutoRaise(true);
                                   return button;
                               },
                               ""},
                    AttachCase{{"CheckCombo"}, [](QWidget* p) { return new Tqmcheckcombo(p); }, "THmSkinQmCheckCombox"},
                    AttachCase{{"Edit"}, [](QWidget* p) { return new QLineEdit(p); }, "THmSkinEdit"},
                    AttachCase{{"TypedEdit"}, [](QWidget* p) { return new TQmEdit(p); }, "THmSkinEdit"},
                    AttachCase{{"Memo"}, [](QWidget* p) { return new QPlainTextEdit(p); }, "THmSkinEdit"},
                    AttachCase{{"CheckBox"}, [](QWidget* p) { return new TQmCheckBox(p); }, "THmSkinCheckBox"},
                    AttachCase{{"RadioButton"}, [](QWidget* p) { return new QRadioButton(p); }, "THmSkinRadioButton"},
                    AttachCase{{"ComboBox"}, [](QWidget* p) { return new TQmComboBox(p); }, "THmSkinComboBox"},
                    AttachCase{{"StatusBar"}, [](QWidget* p) { return new QStatusBar(p); }, "THmSkinStatusBar"},
                    AttachCase{{"ToolBar"}, [](QWidget* p) { return new QToolBar(p); }, "THmSkinToolBar"},
                    AttachCase{{"Panel"}, [](QWidget* p) { return new QFrame(p); }, "THmSkinPanel"},
                    AttachCase{{"PageControl"},
                               [](QWidget* p) {
                                   auto* pages = new QTabWidget(p);
                                   pages->addTab(new QWidget, QStringLiteral("page"));
                                   return pages;
                               },
                               "THmSkinPageControl"},
                    AttachCase{{"Label"}, [](QWidget* p) { return new QLabel(QStringLiteral("text"), p); }, ""}),
    testsupport::byLabel);

// ---- what each skinner family paints: one pixel of the control rendered offscreen

struct PaintCase : testsupport::LabelledCase {
    std::function<QWidget*(QWidget*)> create;
    /// The widget whose rendering holds the pixel (the control, or the part of it the skinner paints).
    std::function<QWidget*(QWidget*)> painted;
    // Gives the point in the coordinates of the painted widget, not of the form or the outer
    // control.
    std::function<QPoint(QWidget*)> at;
    QColor expected;
};

QWidget* Itself(QWidget* control) {
    return control;
}

// Found by its object name inside the combo; without such a child the result is null, which the
// test asserts against.
QWidget* DropButton(QWidget* combo) {
    return combo->findChild<QToolButton*>(QStringLiteral("btnDrop"));
}

// The tabs are painted by the tab bar, a child widget of its own. The cast is unchecked, so use
// this for a QTabWidget and nothing else.
QWidget* TabBarOf(QWidget* pages) {
    return static_cast<QTabWidget*>(pages)->tabBar();
}

QWidget* ToolButtonOf(QWidget* bar) {
    return bar->findChild<QToolButton*>();
}

/// A point on the face, clear of the border pictures and the caption.
QPoint OnTheFace(QWidget*) {
    return QPoint(20, 10);
}

// One pixel in from both edges, within the corner picture of an edit border.
QPoint NearTheTopLeft(QWidget*) {
    return QPoint(1, 1);
}

// Half way down the outermost column, where the frame line of a tool button runs clear of the
// corners.
QPoint OnTheLeftEdge(QWidget* control) {
    return QPoint(0, control->height() / 2);
}

// Asks the control's current style where the indicator lies, so the point follows the skin style's
// own layout instead of fixed numbers. As the element is a template argument, each use is a plain
// function that fits the case's field.
template <QStyle::SubElement Indicator> QPoint IndicatorCentre(QWidget* control) {
    QStyleOptionButton option;
    // Copies the control's rectangle and state into the option; without it the style would work on
    // an empty rectangle.
    option.initFrom(control);
    return control->style()->subElementRect(Indicator, &option, control).center();
}

QColor Part(const char* name) {
    return SkinPartColour(QString::fromLatin1(name));
}

class SkinPaintTest : public SkinFixture, public testing::WithParamInterface<PaintCase> {};

// Renders the painted widget by itself and compares one pixel with the expected colour. The state
// is the one a control has in a form that is not shown: no mouse over it and no focus.
TEST_P(SkinPaintTest, RendersTheSkinsPictureOrColour) {
    QWidget form;
    QWidget* control = skinnedControl(form, GetParam().create);
    // No window holds the keyboard focus, which the speed buttons show as hovering.
    ASSERT_EQ(QApplication::focusWidget(), nullptr);

    QWidget* painted = GetParam().painted(control);
    ASSERT_NE(painted, nullptr);
    const QImage image = painted->grab().toImage();
    // Compared as "#rrggbb" text, which leaves out the alpha value and makes a failure readable.
    EXPECT_EQ(image.pixelColor(GetParam().at(painted)).name().toStdString(), GetParam().expected.name().toStdString());
}

// The speed button and the check combo's drop button expect their "over" pictures although no
// mouse is near, since no window has the focus. The tool button's frame does not follow that rule:
// its 182, 182, 182 is the #b6b6b6 of the normal state in the choice cases below.
INSTANTIATE_TEST_SUITE_P(
    Families, SkinPaintTest,
    testing::Values(PaintCase{{"PushButtonFace"},
                              [](QWidget* p) { return new QPushButton(QStringLiteral("OK"), p); },
                              Itself,
                              OnTheFace,
                              Part("png.button.normal.mid")},
                    PaintCase{{"BitBtnFace"},
                              [](QWidget* p) { return new TQmBitBtn(p); },
                              Itself,
                              OnTheFace,
                              Part("png.bitbtn.normal.mid")},
                    PaintCase{{"SpeedButtonLeftPart"},
                              [](QWidget* p) { return new QToolButton(p); },
                              Itself,
                              OnTheFace,
                              Part("png.speedbtn.over.left")},
                    PaintCase{{"ToolButtonFrame"},
                              [](QWidget* p) {
                                  auto* bar = new QToolBar(p);
                                  // The action makes the bar create the tool button whose frame is
                                  // examined.
                                  bar->addAction(QStringLiteral("tool"));
                                  return bar;
                              },
                              ToolButtonOf,
                              OnTheLeftEdge,
                              QColor(182, 182, 182)},
                    PaintCase{{"CheckComboDropButton"},
                              [](QWidget* p) { return new Tqmcheckcombo(p); },
                              DropButton,
                              NearTheTopLeft,
                              Part("png.checkcombox.over")},
                    PaintCase{{"EditBorder"},
                              [](QWidget* p) { return new QLineEdit(p); },
                              Itself,
                              NearTheTopLeft,
                              Part("png.text.border.topleft")},
                    PaintCase{{"MemoBorder"},
                              [](QWidget* p) { return new QPlainTextEdit(p); },
                              Itself,
                              [](QWidget*) { return QPoint(0, 0); },
                              Part("png.text.border.topleft")},
                    PaintCase{{"CheckBoxBox"},
                              [](QWidget* p) { return new TQmCheckBox(p); },
                              Itself,
                              IndicatorCentre<QStyle::SE_CheckBoxIndicator>,
                              Part("png.checkbox.normal")},
                    PaintCase{{"RadioButtonBox"},
                              [](QWidget* p) { return new QRadioButton(p); },
                              Itself,
                              IndicatorCentre<QStyle::SE_RadioButtonIndicator>,
                              Part("png.radiobutton.normal")},
                    PaintCase{{"ComboBoxDropButton"},
                              [](QWidget* p) { return new TQmComboBox(p); },
                              Itself,
                              [](QWidget* c) { return QPoint(c->width() - 3, c->height() / 2); },
                              Part("png.combox.normal")},
                    PaintCase{
                        {"PageControlSelectedTab"},
                        [](QWidget* p) {
                            auto* pages = new QTabWidget(p);
                            // A tab is needed for the bar to have a rectangle to paint; as the
                            // sole one it is also the selected tab.
                            pages->addTab(new QWidget, QStringLiteral("page"));
                            return pages;
                        },
                        TabBarOf,
                        [](QWidget* bar) { return static_cast<QTabBar*>(bar)->tabRect(0).topLeft() + QPoint(2, 2); },
                        Part("png.pagecontrol.selected.left")},
                    PaintCase{{"StatusBarBackground"},
                              [](QWidget* p) { return new QStatusBar(p); },
                              Itself,
                              [](QWidget* bar) { return QPoint(5, bar->height() / 2); },
                              Part("png.common.statusbar.bg")},
                    PaintCase{{"OutlinedPanel"},
                              [](QWidget* p) {
                                  auto* panel = new QFrame(p);
                                  panel->setFrameShape(QFrame::Box);
                                  // The tag together with the box shape asks for the outline. The
                                  // pixel is taken from the top line at (60, 0), while the plain
                                  // panel is checked at its middle.
                                  panel->setProperty("Tag", THmSkinPanel::OutlinedTag);
                                  return panel;
                              },
                              Itself,
                              [](QWidget* panel) { return QPoint(panel->width() / 2, 0); },
                              QColor(Qt::red)},
                    PaintCase{{"PlainPanel"},
                              [](QWidget* p) { return new QFrame(p); },
                              Itself,
                              [](QWidget* panel) { return QPoint(panel->width() / 2, panel->height() / 2); },
                              QColor(Qt::white)}),
    testsupport::byLabel);

// ---- the picture each skinner chooses for a state

struct ChoiceCase : testsupport::LabelledCase {
    // Holds a static function of a skinner or a lambda, so that functions from different classes
    // run through one test.
    std::function<QString(const THmSkinState&)> choose;
    THmSkinState state;
    // The text the function gives: a full part name, a group of parts without its piece, or a
    // colour.
    const char* expected;
};

// Needs neither the skin folder nor a host, because the functions under test work from the state
// alone.
class SkinChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(SkinChoiceTest, StateChoosesItsPicture) {
    EXPECT_EQ(GetParam().choose(GetParam().state), QString::fromLatin1(GetParam().expected));
}

// The state of a control while none of the application's windows has the focus.
THmSkinState NoFocus() {
    THmSkinState state;
    state.appFocus = false;
    return state;
}

// A disabled box still tells checked from unchecked, hence the parameter.
THmSkinState Disabled(bool checked) {
    THmSkinState state;
    state.enabled = false;
    state.checked = checked;
    return state;
}

THmSkinState Checked() {
    THmSkinState state;
    state.checked = true;
    return state;
}

// An open list without hover or press, to show that dropping down is enough for the "down"
// picture.
THmSkinState Dropped() {
    THmSkinState state;
    state.dropped = true;
    return state;
}

const auto speed = &THmSkinSpeedBtn::FaceSet;
const auto comboBtn = &THmSkinQmComboxBtn::FacePart;
const auto combo = &THmSkinComboBox::ButtonPart;
const auto check = &THmSkinCheckBox::BoxPart;
const auto radio = &THmSkinRadioButton::BoxPart;
// Turns the colour into its lower-case "#rrggbb" name, so that it can be compared as text like the
// picture names.
const auto tool = [](const THmSkinState& s) { return THmSkinToolButton::FrameColor(s).name(); };

// Pressing wins over hovering wherever both are set, and the combo button shows "down" without
// hover too. Disabled check boxes change to the "png.inscheckbox" parts. The tab cases ignore the
// state, since the selected flag alone chooses their group.
INSTANTIATE_TEST_SUITE_P(
    States, SkinChoiceTest,
    testing::Values(ChoiceCase{{"SpeedNormal"}, speed, {}, "png.speedbtn.normal"},
                    ChoiceCase{{"SpeedHover"}, speed, State(true, false), "png.speedbtn.over"},
                    ChoiceCase{{"SpeedDown"}, speed, State(true, true), "png.speedbtn.down"},
                    ChoiceCase{{"SpeedWithoutFocusedWindow"}, speed, NoFocus(), "png.speedbtn.over"},
                    ChoiceCase{{"ComboButtonNormal"}, comboBtn, {}, "png.checkcombox.normal"},
                    ChoiceCase{{"ComboButtonHover"}, comboBtn, State(true, false), "png.checkcombox.over"},
                    ChoiceCase{{"ComboButtonDown"}, comboBtn, State(false, true), "png.checkcombox.down"},
                    ChoiceCase{{"ComboNormal"}, combo, {}, "png.combox.normal"},
                    ChoiceCase{{"ComboHover"}, combo, State(true, false), "png.combox.over"},
                    ChoiceCase{{"ComboDown"}, combo, State(true, true), "png.combox.down"},
                    ChoiceCase{{"ComboDropped"}, combo, Dropped(), "png.combox.down"},
                    ChoiceCase{{"CheckBoxUnchecked"}, check, {}, "png.checkbox.normal"},
                    ChoiceCase{{"CheckBoxChecked"}, check, Checked(), "png.checkbox.checked"},
                    ChoiceCase{{"CheckBoxDisabled"}, check, Disabled(false), "png.inscheckbox.uncheck"},
                    ChoiceCase{{"CheckBoxCheckedDisabled"}, check, Disabled(true), "png.inscheckbox.partcheck"},
                    ChoiceCase{{"RadioUnchecked"}, radio, {}, "png.radiobutton.normal"},
                    ChoiceCase{{"RadioChecked"}, radio, Checked(), "png.radiobutton.checked"},
                    ChoiceCase{{"ToolButtonNormal"}, tool, {}, "#b6b6b6"},
                    ChoiceCase{{"ToolButtonHover"}, tool, State(true, false), "#777777"},
                    ChoiceCase{{"ToolButtonDown"}, tool, State(true, true), "#ff9900"},
                    ChoiceCase{{"TabSelected"},
                               [](const THmSkinState&) { return THmSkinPageControl::TabSet(true); },
                               {},
                               "png.pagecontrol.selected"},
                    ChoiceCase{{"TabNormal"},
                               [](const THmSkinState&) { return THmSkinPageControl::TabSet(false); },
                               {},
                               "png.pagecontrol.normal"}),
    testsupport::byLabel);

// ---- button faces: the state's middle picture, drawn only when its switch picture exists

struct FaceCase : testsupport::LabelledCase {
    THmSkinState state;
    // The word in the middle of the part name, for example "over" in "png.button.over.mid".
    const char* stateName;
};

// Uses the skin folder, unlike the choice tests, because the face depends on which pictures exist.
class ButtonFaceTest : public SkinFixture, public testing::WithParamInterface<FaceCase> {};

// FacePart is asked of the skinner attached to a real button, and the two button kinds must follow
// the same order of states under their own prefixes.
TEST_P(ButtonFaceTest, StateDrawsItsMiddlePicture) {
    QWidget form;
    auto* button = new QPushButton(&form);
    auto* bitBtn = new TQmBitBtn(&form);
    SkinControls(&form);

    const QString stateName = QString::fromLatin1(GetParam().stateName);
    EXPECT_EQ(static_cast<THmSkinButton*>(THmSkinControl::SkinnerOf(button))->FacePart(GetParam().state),
              QStringLiteral("png.button.") + stateName + QStringLiteral(".mid"));
    // The bit button's skinner is used through the push button's class, whose FacePart serves
    // both.
    EXPECT_EQ(static_cast<THmSkinButton*>(THmSkinControl::SkinnerOf(bitBtn))->FacePart(GetParam().state),
              QStringLiteral("png.bitbtn.") + stateName + QStringLiteral(".mid"));
}

TEST_P(ButtonFaceTest, StateWithoutItsSwitchPictureDrawsNoFace) {
    const QString stateName = QString::fromLatin1(GetParam().stateName);
    // The switch picture is the right part of the "png.bitbtn" group, even though the button
    // examined is a push button that draws from "png.button". For the hover state, removing
    // "png.bitbtn.over.right" leaves the push button without "png.button.over.mid".
    removePart(QStringLiteral("png.bitbtn.") + stateName + QStringLiteral(".right"));
    QWidget form;
    auto* button = new QPushButton(&form);
    SkinControls(&form);

    // An empty name means that no face is drawn.
    EXPECT_EQ(static_cast<THmSkinButton*>(THmSkinControl::SkinnerOf(button))->FacePart(GetParam().state), QString());
}

// The states are ranked pressed, hover, focus, normal; the last two cases set several flags at
// once to fix that order.
INSTANTIATE_TEST_SUITE_P(States, ButtonFaceTest,
                         testing::Values(FaceCase{{"Normal"}, {}, "normal"},
                                         FaceCase{{"Hover"}, State(true, false), "over"},
                                         FaceCase{{"Focused"}, State(false, false, true), "focus"},
                                         FaceCase{{"PressedBeatsHoverAndFocus"}, State(true, true, true), "down"},
                                         FaceCase{{"HoverBeatsFocus"}, State(true, false, true), "over"}),
                         testsupport::byLabel);

// ---- what attaching changes

using SkinAttachTest = SkinFixture;

// Both are bit buttons with the same skinner class, so the glyph alone makes the difference in the
// right-hand group.
TEST_F(SkinAttachTest, BitButtonTakesTheButtonsRightPartsWithoutAGlyph) {
    QWidget form;
    auto* plain = new TQmBitBtn(&form);
    auto* glyph = new TQmBitBtn(&form);
    QPixmap icon(8, 8);
    icon.fill(Qt::red);
    // The icon must be there before the skinning, as the group is checked for the button as it was
    // then. The pixmap has a real size, since an empty one would give an icon that counts as none.
    glyph->setIcon(QIcon(icon));
    SkinControls(&form);

    EXPECT_EQ(static_cast<THmSkinBitBtn*>(THmSkinControl::SkinnerOf(plain))->RightGroup(), u"png.button");
    EXPECT_EQ(static_cast<THmSkinBitBtn*>(THmSkinControl::SkinnerOf(glyph))->RightGroup(), u"png.bitbtn");
}

TEST_F(SkinAttachTest, CheckCombosDropButtonGetsTheComboButtonSkinner) {
    QWidget form;
    auto* combo = new Tqmcheckcombo(&form);
    SkinControls(&form);

    auto* drop = combo->findChild<QToolButton*>(QStringLiteral("btnDrop"));
    ASSERT_NE(drop, nullptr);
    // The drop button is a tool button as well, yet it gets the combo's own skinner and not the
    // one for speed buttons.
    EXPECT_TRUE(qobject_cast<THmSkinQmComboxBtn*>(THmSkinControl::SkinnerOf(drop)));
}

// A caption gets a blank on the side where it has none: "bare" gains two, " front" gains one at
// its end, and " padded " stays as it is.
TEST_F(SkinAttachTest, PageControlPadsCaptionsAndSkinsItsPages) {
    QWidget form;
    auto* pages = new QTabWidget(&form);
    QWidget* page = new QWidget;
    pages->addTab(page, QStringLiteral("bare"));
    pages->addTab(new QWidget, QStringLiteral(" padded "));
    pages->addTab(new QWidget, QStringLiteral(" front"));
    SkinControls(&form);

    EXPECT_EQ(pages->tabText(0), u" bare ");
    EXPECT_EQ(pages->tabText(1), u" padded ");
    EXPECT_EQ(pages->tabText(2), u" front ");
    // The page lies deeper than a direct child of the form, so this also shows that the skinning
    // goes down into the pages.
    EXPECT_TRUE(qobject_cast<THmSkinTabSheet*>(THmSkinControl::SkinnerOf(page)));
    EXPECT_EQ(pages->tabBar()->tabRect(0).height(), THmSkinPageControl::TabHeight);
}

// The style is set before the skinning, which replaces csDropDownList by csOwnerDrawVariable. A
// combo with a text field keeps its style. Code that compares a skinned combo's style with
// csDropDownList must allow for this.
TEST_F(SkinAttachTest, ListOnlyComboBecomesOwnerDrawn) {
    QWidget form;
    auto* list = new TQmComboBox(&form);
    list->SetStyle(csDropDownList);
    auto* typed = new TQmComboBox(&form);
    typed->SetStyle(csDropDown);
    SkinControls(&form);

    EXPECT_EQ(list->Style(), csOwnerDrawVariable);
    EXPECT_EQ(typed->Style(), csDropDown);
}

TEST_F(SkinAttachTest, PanelsAndFormTurnWhite) {
    QWidget form;
    auto* panel = new QFrame(&form);
    SkinControls(&form);

    // The white is put into the palette itself, so it can be read without rendering anything.
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(SkinAttachTest, MissingSkinLibraryRaises) {
    // SetUp has just filled the folder, so it is removed with all its pictures before the form is
    // skinned.
    QDir(skinFolder()).removeRecursively();
    QWidget form;
    // The form owns the button, so the pointer need not be kept. It gives the skinning something
    // to work on.
    new QPushButton(&form);

    EXPECT_ANY_THROW(SkinControls(&form));
}

// ---- the host's skin flag decides

class SkinFlagTest : public SkinFixture, public testing::WithParamInterface<bool> {};

// The dialog skins itself; the test does not call SkinControls. Both settings run through the same
// checks, which compare the presence of a skinner with the flag.
TEST_P(SkinFlagTest, FormIsSkinnedOnlyWithTheFlagOn) {
    // Set before the dialog is created, so that the flag holds from its constructor on.
    m_host.skins = GetParam();
    TfrmShowSQLDlg form;
    form.show();

    EXPECT_EQ(THmSkinControl::SkinnerOf(form.btnCopy) != nullptr, GetParam());
    EXPECT_EQ(THmSkinControl::SkinnerOf(form.moSQLText) != nullptr, GetParam());
    if (!GetParam()) {
        // Looks through the whole tree below the form, not just at the two controls above, for a
        // skinner left behind.
        EXPECT_TRUE(form.findChildren<THmSkinControl*>().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Flag, SkinFlagTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("SkinsOn") : std::string("SkinsOff");
});

} // namespace
