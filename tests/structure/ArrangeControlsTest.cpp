#include "structure/common/ArrangeControls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "platform/controls/PickerFrames.h"

namespace {

constexpr int kLeftEdge = 200;
constexpr int kRightEdge = 500;
constexpr int kEditWidth = 100;
constexpr int kRowHeight = 24;

struct ArrangeCase {
    const char* name;
    /// One control per tag: L label, E edit, e edit already invisible, P picker frame, C check box, B button,
    /// S static text.
    const char* kinds;
    const char* hiddenTags;
    int heightRows;
    int leftRows;
    /// "x,y" per tag, " hidden" after an invisible control.
    QStringList positions;
    int parentHeight;
};

/// A parent and its panel with one child per kind, tagged in order; widths: labels 50, edits 100, pickers 150,
/// check boxes 80, buttons 60, static texts 12.
class ArrangedPanel {
public:
    explicit ArrangedPanel(const QString& kinds) : m_panel(new QWidget(&m_parent)) {
        m_parent.resize(600, 10);
        for (int tag = 0; tag < kinds.size(); ++tag) {
            QWidget* control = create(kinds.at(tag).toLatin1());
            SetControlTag(control, tag);
            m_controls.append(control);
        }
    }

    QStringList arrange(const QString& hiddenTags, TArrangeSpec& arrangement) {
        ArrangeControlsByTag(hiddenTags, arrangement, m_panel);
        QStringList positions;
        for (const QWidget* control : m_controls) {
            positions.append(QStringLiteral("%1,%2").arg(control->x()).arg(control->y()) +
                             (control->isHidden() ? QStringLiteral(" hidden") : QString()));
        }
        return positions;
    }
    int parentHeight() const { return m_parent.height(); }

private:
    QWidget* create(char kind) {
        QWidget* control = nullptr;
        int width = 100;
        switch (kind) {
        case 'L':
            control = new QLabel(QStringLiteral("标签:"), m_panel);
            width = 50;
            break;
        case 'P':
            control = new TfmDictionary(m_panel);
            width = 150;
            break;
        case 'C':
            control = new QCheckBox(m_panel);
            width = 80;
            break;
        case 'B':
            control = new QPushButton(m_panel);
            width = 60;
            break;
        case 'S':
            control = new TStaticText(QStringLiteral("元"), m_panel);
            width = 12;
            break;
        default:
            control = new QLineEdit(m_panel);
            control->setVisible(kind != 'e');
            break;
        }
        control->resize(width, 20);
        return control;
    }

    QWidget m_parent;
    QWidget* m_panel;
    QList<QWidget*> m_controls;
};

// Left column: labels at 200 - 50 - 100 + 10 = 60, edits at 110, pickers at 60; right column: labels at
// 500 - 50 - 100 + 40 = 390, edits at 440, pickers at 390.
const ArrangeCase kCases[] = {
    {"EvenRowsSplitInHalf",
     "LELELELE",
     "",
     0,
     0,
     {"60,12", "110,8", "60,36", "110,32", "390,12", "440,8", "390,36", "440,32"},
     2 * kRowHeight + 8},
    {"AnOddCountGivesTheLeftColumnTheExtraRow", "PPP", "", 0, 0, {"60,8", "60,32", "390,8"}, 2 * kRowHeight + 8},
    {"HeightRowsOneAboveTheLeftRowsGiveTheLeftColumnTheSmallerHalf",
     "LELELELELE",
     "",
     3,
     2,
     {"60,12", "110,8", "60,36", "110,32", "390,12", "440,8", "390,36", "440,32", "390,60", "440,56"},
     3 * kRowHeight + 8},
    {"OtherRowCountsStandAsGiven",
     "LELELE",
     "",
     5,
     1,
     {"60,12", "110,8", "390,12", "440,8", "390,36", "440,32"},
     5 * kRowHeight + 8},
    {"HiddenTagsAreInvisibleAndTakeNoPlace",
     "LELELE",
     "2,3",
     0,
     0,
     {"60,12", "110,8", "0,0 hidden", "0,0 hidden", "390,12", "440,8"},
     1 * kRowHeight + 8},
    {"AControlInvisibleForAnotherReasonKeepsItsPlace",
     "LeLE",
     "",
     0,
     0,
     {"60,12", "110,8 hidden", "390,12", "440,8"},
     1 * kRowHeight + 8},
    {"ButtonsAtTheEndOnlyLengthenTheRightColumn",
     "LELEBB",
     "",
     0,
     0,
     {"60,12", "110,8", "390,12", "440,8", "480,32", "480,56"},
     1 * kRowHeight + 8},
    // A static text: 200 - 12 + 10 = 188, 2 pixels below its row; a check box counts as a row.
    {"StaticTextsSitTwoPixelsLowerAndCheckBoxesCount",
     "PLSEC",
     "",
     0,
     0,
     {"60,8", "60,36", "198,34", "110,32", "460,8"},
     2 * kRowHeight + 8},
};

class ArrangeControlsTest : public testing::TestWithParam<ArrangeCase> {};

TEST_P(ArrangeControlsTest, PlacesEveryTagOnItsColumnAndRow) {
    const ArrangeCase& c = GetParam();
    ArrangedPanel panel(QString::fromLatin1(c.kinds));
    TArrangeSpec arrangement;
    InitArrangeSpec(arrangement);
    arrangement.HeightRows = c.heightRows;
    arrangement.LeftRows = c.leftRows;
    arrangement.LeftColumnEdge = kLeftEdge;
    arrangement.RightColumnEdge = kRightEdge;
    arrangement.RowHeight = kRowHeight;
    arrangement.EditWidth = kEditWidth;
    EXPECT_EQ(panel.arrange(QString::fromLatin1(c.hiddenTags), arrangement), c.positions);
    EXPECT_EQ(panel.parentHeight(), c.parentHeight);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrangeControlsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ArrangeCase>& info) { return info.param.name; });

TEST(ArrangeSpecTest, DefaultsAndExtraHeight) {
    TArrangeSpec arrangement;
    InitArrangeSpec(arrangement);
    EXPECT_EQ(arrangement.HeightRows, 0);
    EXPECT_EQ(arrangement.LeftRows, 0);
    EXPECT_EQ(arrangement.FirstTop, 8);
    EXPECT_EQ(arrangement.LeftColumnEdge, 0);
    EXPECT_EQ(arrangement.RightColumnEdge, 0);
    EXPECT_EQ(arrangement.RowHeight, 22);
    EXPECT_EQ(arrangement.EditWidth, 0);
    EXPECT_EQ(arrangement.ExtraHeight, 0);
    ArrangedPanel panel(QStringLiteral("LELE"));
    arrangement.ExtraHeight = 100;
    panel.arrange(QString(), arrangement);
    // One row of 22, the extra height and the first top.
    EXPECT_EQ(panel.parentHeight(), 22 + 100 + 8);
    EXPECT_EQ(arrangement.HeightRows, 1);
    EXPECT_EQ(arrangement.LeftRows, 1);
}

} // namespace
