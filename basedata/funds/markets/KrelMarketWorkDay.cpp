/*
 * Lets a user pick a calendar type from a list and view or change its trading days a month at a
 * time, with tmarkettradeday as the store behind the grid. Choosing a type drives the rest: it
 * sets the buttons, then shows either the month or a hint, and then the last stored date. Cells
 * carry their flag as text, so painting, toggling and saving all read back what loading wrote.
 * Writes are gathered as SQL text and run as blocks that commit or roll back as a whole, followed
 * by change messages and log entries. Flag changes can also refresh the dates held in tmarketinfo.
 */
#include "basedata/funds/markets/KrelMarketWorkDay.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "basedata/funds/markets/KrelMarketWorkDayTypeOpt.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/syspublic/SysPublic.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The year wraps inside these bounds, see setYear.
constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2099;
// Counted in characters and tested after a statement has been added, so a block may run over it by
// up to one statement.
constexpr int kBlockLength = 5000;
const QColor kNavy = QColor::fromRgb(0, 0, 128);

const QString kBlockBegin = QStringLiteral(" begin ");
// The block commits itself. On an error it rolls back and raises again, so that the caller still
// learns of the failure.
const QString kBlockEnd = QStringLiteral(" commit; exception when others then rollback; raise; end; ");

// Takes the flag as stored in a cell. Whatever is neither "1" nor "2" counts as the third state,
// the same rule LoadMonth uses when it fills the grid.
QString stateName(const QString& flag) {
    return flag == u"1"   ? QStringLiteral("交易、交收日")
           : flag == u"2" ? QStringLiteral("非交易、交收日")
                          : QStringLiteral("仅交易日");
}

// The second half of a log entry: SetSelectedDays writes the opening bracket and the old state,
// and the text here closes the bracket. A change from "1" to 2 reads "[交易、交收日--> 非交易、交收日]".
QString arrowText(int flag) {
    return flag == 1   ? QStringLiteral("--> 交易、交收日 ]")
           : flag == 2 ? QStringLiteral("--> 非交易、交收日]")
                       : QStringLiteral("--> 仅交易日]");
}

/// Paints a day cell: its day centred on white, the flag's colour, a selected cell white on navy.
class TDayCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Row 0 holds the weekday names, which are plain text without a flag and so get the
        // default painting.
        if (index.row() == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // A cell holding "15;2;" splits into day "15" and flag "2" and is drawn as a bold red 15.
        // An empty cell yields two empty parts and stays a blank white field.
        const QString text = index.data().toString();
        const QString day = text.section(u';', 0, 0);
        const QString flag = text.section(u';', 1, 1);
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? kNavy : Qt::white);
        QFont font = option.font;
        QColor colour = Qt::black;
        if (flag == u"1") {
            colour = Qt::blue;
        } else if (flag == u"2") {
            colour = Qt::red;
            font.setBold(true);
        } else if (flag == u"3") {
            colour = Qt::magenta;
        }
        painter->setFont(font);
        // Selection replaces only the colour. The bold font of flag "2" stays, so such a day can
        // still be told apart while selected.
        painter->setPen(selected ? Qt::white : colour);
        painter->drawText(option.rect, Qt::AlignCenter, day);
    }
};

/// Runs " begin " + statements + the block's end.
void runBlock(const QString& statements) {
    // Every statement passed in must end with its own semicolon, because the block's end follows
    // directly after the last one.
    ExecuteSQLCmd(kBlockBegin + statements + kBlockEnd);
}

} // namespace

// DayCellText(5, "1") gives "5;1;". The delegate, SGridDblClick and SetSelectedDays take the parts
// out again by position, so a change of this format has to be made in all of them.
QString DayCellText(int day, const QString& flag) {
    return QString::number(day) + u';' + flag + u';';
}

// The widgets must exist before InitCalendar runs, because it fills the grid, the month box and
// the year field straight away.
TMarketWorkDayForm::TMarketWorkDayForm(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmMarketWorkDay"));
    setWindowTitle(QStringLiteral("市场交易日维护"));
    buildLayout();
    InitCalendar();
}

void TMarketWorkDayForm::buildLayout() {
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    listViewTradeDay = new QTreeWidget(this);
    listViewTradeDay->setObjectName(QStringLiteral("listViewTradeDay"));
    listViewTradeDay->setHeaderLabels({QStringLiteral("序号"), QStringLiteral("交易日类型")});
    listViewTradeDay->setRootIsDecorated(false);
    listViewTradeDay->setStyleSheet(
        QStringLiteral("QTreeWidget::item:selected { color: white; background: rgb(0,0,128); }"));
    btnAdd = button("btnAdd", QStringLiteral("新增"));
    btnModify = button("btnModify", QStringLiteral("修改"));
    btnDelete = button("btnDelete", QStringLiteral("删除"));
    CmbMonth = new QComboBox(this);
    CmbMonth->setObjectName(QStringLiteral("CmbMonth"));
    btnLastMonth = button("btnLastMonth", QStringLiteral("<"));
    btnLastMonth->setToolTip(QStringLiteral("上一月"));
    btnNextMonth = button("btnNextMonth", QStringLiteral(">"));
    btnNextMonth->setToolTip(QStringLiteral("下一月"));
    edtYear = new QLineEdit(this);
    edtYear->setObjectName(QStringLiteral("edtYear"));
    edtYear->setReadOnly(true);
    edtYear->setToolTip(QStringLiteral("交易日年份"));
    SpBtnYearUp = new QToolButton(this);
    SpBtnYearUp->setObjectName(QStringLiteral("SpBtnYearUp"));
    SpBtnYearUp->setArrowType(Qt::UpArrow);
    SpBtnYearDown = new QToolButton(this);
    SpBtnYearDown->setObjectName(QStringLiteral("SpBtnYearDown"));
    SpBtnYearDown->setArrowType(Qt::DownArrow);
    // One row of weekday names and six weeks. Six are needed because a month of 30 days that
    // starts on a Saturday reaches into a sixth week.
    SGrid = new QTableWidget(7, 7, this);
    SGrid->setObjectName(QStringLiteral("SGrid"));
    SGrid->horizontalHeader()->hide();
    SGrid->verticalHeader()->hide();
    SGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    SGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The cell text is the encoded state of a day, so it must not be typed over. Changes go
    // through SetSelectedDays.
    SGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeps the selection to a single rectangle, which SetSelectedDays relies on when it takes
    // just the first range.
    SGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A view does not take ownership of its delegate, so the grid is made the parent to have it
    // deleted along with the grid.
    SGrid->setItemDelegate(new TDayCellDelegate(SGrid));
    grpOperate = new QGroupBox(QStringLiteral("操作"), this);
    lblSetTo = new QLabel(QStringLiteral("当前设置到"), grpOperate);
    lblEndDate = new QLabel(grpOperate);
    lblEndDate->setObjectName(QStringLiteral("lblEndDate"));
    lblHint = new QLabel(grpOperate);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setStyleSheet(QStringLiteral("color: red"));
    lblHint->setWordWrap(true);
    lblHint->setFixedWidth(170);
    dtpAppendTo = new TQmDateTimePicker(grpOperate);
    dtpAppendTo->setObjectName(QStringLiteral("dtpAppendTo"));
    btnAddSet = button("btnAddSet", QStringLiteral("追加设置"));
    btnWorkDaySet = button("btnWorkDaySet", QStringLiteral("置交易、交收日"));
    btnNotWorkDaySet = button("btnNotWorkDaySet", QStringLiteral("置非交易、交收日"));
    qmbtbtnOnlyTradeDay = button("qmbtbtnOnlyTradeDay", QStringLiteral("置仅交易日"));
    btnClose = button("btnClose", QStringLiteral("关闭"));
    btnWorkDaySet->setToolTip(
        QStringLiteral("如果境内市场使用，相当于正常的工作日，如果境外市场使用，相当于该日即可做交易，也可做交收"));
    btnNotWorkDaySet->setToolTip(
        QStringLiteral("如果境内市场使用，相当于非工作日，如果境外市场使用，相当于该日不能做交易，也不能做交收"));
    qmbtbtnOnlyTradeDay->setToolTip(
        QStringLiteral("如果境内市场使用，不可设置这种状态，如果境外市场使用，则该日仅可做交易，不能做交收"));

    // Buttons made by the helper start as children of the form. Adding them to this layout moves
    // them into the group box.
    auto* operate = new QGridLayout(grpOperate);
    operate->addWidget(lblSetTo, 0, 0);
    operate->addWidget(lblEndDate, 0, 1);
    operate->addWidget(lblHint, 1, 0, 1, 2);
    operate->addWidget(new QLabel(QStringLiteral("追加设置到"), grpOperate), 2, 0);
    operate->addWidget(dtpAppendTo, 2, 1);
    operate->addWidget(btnAddSet, 3, 0, 1, 2);
    operate->addWidget(btnWorkDaySet, 4, 0, 1, 2);
    operate->addWidget(btnNotWorkDaySet, 5, 0, 1, 2);
    operate->addWidget(qmbtbtnOnlyTradeDay, 6, 0, 1, 2);
    operate->addWidget(btnClose, 7, 0, 1, 2);
    auto* layout = new QGridLayout(this);
    layout->addWidget(listViewTradeDay, 0, 0, 2, 3);
    layout->addWidget(btnAdd, 2, 0);
    layout->addWidget(btnModify, 2, 1);
    layout->addWidget(btnDelete, 2, 2);
    auto* navigation = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{btnLastMonth, CmbMonth, btnNextMonth, edtYear, SpBtnYearUp, SpBtnYearDown}) {
        navigation->addWidget(w);
    }
    layout->addLayout(navigation, 0, 3);
    layout->addWidget(SGrid, 1, 3, 2, 1);
    layout->addWidget(grpOperate, 0, 4, 3, 1);
    resize(1000, 420);

    // itemClicked comes from the mouse only, not from setCurrentItem. Code that selects an entry
    // itself has to call listViewTradeDayClick when the rest of the form should follow.
    connect(listViewTradeDay, &QTreeWidget::itemClicked, this, &TMarketWorkDayForm::listViewTradeDayClick);
    connect(btnAdd, &QPushButton::clicked, this, &TMarketWorkDayForm::btnAddClick);
    connect(btnModify, &QPushButton::clicked, this, &TMarketWorkDayForm::btnModifyClick);
    connect(btnDelete, &QPushButton::clicked, this, &TMarketWorkDayForm::btnDeleteClick);
    // activated fires on a user's choice and not on setCurrentIndex, so the paging buttons can set
    // month and year first and then load the month once.
    connect(CmbMonth, &QComboBox::activated, this, &TMarketWorkDayForm::CmbMonthChange);
    connect(SpBtnYearUp, &QToolButton::clicked, this, &TMarketWorkDayForm::SpBtnYearUpClick);
    connect(SpBtnYearDown, &QToolButton::clicked, this, &TMarketWorkDayForm::SpBtnYearDownClick);
    connect(btnLastMonth, &QPushButton::clicked, this, &TMarketWorkDayForm::btnLastMonthClick);
    connect(btnNextMonth, &QPushButton::clicked, this, &TMarketWorkDayForm::btnNextMonthClick);
    connect(SGrid, &QTableWidget::cellDoubleClicked, this, &TMarketWorkDayForm::SGridDblClick);
    connect(btnWorkDaySet, &QPushButton::clicked, this, &TMarketWorkDayForm::btnWorkDaySetClick);
    connect(btnNotWorkDaySet, &QPushButton::clicked, this, &TMarketWorkDayForm::btnNotWorkDaySetClick);
    connect(qmbtbtnOnlyTradeDay, &QPushButton::clicked, this, &TMarketWorkDayForm::qmbtbtnOnlyTradeDayClick);
    connect(btnAddSet, &QPushButton::clicked, this, &TMarketWorkDayForm::btnAddSetClick);
    connect(btnClose, &QPushButton::clicked, this, &TMarketWorkDayForm::btnCloseClick);
}

// Month and year are set before the closing call to listViewTradeDayClick, which reads both to
// decide which month to load.
void TMarketWorkDayForm::InitCalendar() {
    const QStringList weekdays = {QStringLiteral("星期日"), QStringLiteral("星期一"), QStringLiteral("星期二"),
                                  QStringLiteral("星期三"), QStringLiteral("星期四"), QStringLiteral("星期五"),
                                  QStringLiteral("星期六")};
    // The weekday names are written once. ClearGrid starts at row 1 and leaves them in place.
    for (int column = 0; column < 7; ++column) {
        SGrid->setItem(0, column, new QTableWidgetItem(weekdays[column]));
    }
    CmbMonth->addItems({QStringLiteral("一月"), QStringLiteral("二月"), QStringLiteral("三月"), QStringLiteral("四月"),
                        QStringLiteral("五月"), QStringLiteral("六月"), QStringLiteral("七月"), QStringLiteral("八月"),
                        QStringLiteral("九月"), QStringLiteral("十月"), QStringLiteral("十一月"),
                        QStringLiteral("十二月")});
    // The server's clock is used, not the workstation's. The value is kept because a calendar
    // without days starts from this date in ShowCalendarEnd and AppendDays.
    m_startDate = GetServerDateTime();
    CmbMonth->setCurrentIndex(m_startDate.date().month() - 1);
    setYear(m_startDate.date().year());
    LoadCalendarTypes(QStringLiteral("00"));
    // Selecting the entry in LoadCalendarTypes emits no click, so the first display is started
    // here.
    listViewTradeDayClick();
}

int TMarketWorkDayForm::Year() const {
    return edtYear->text().toInt();
}

int TMarketWorkDayForm::Month() const {
    return CmbMonth->currentIndex() + 1;
}

// Stepping past either end wraps round: 2100 becomes 1980 and 1979 becomes 2099. The field is
// read-only, so each year shown has passed through here.
void TMarketWorkDayForm::setYear(int year) {
    edtYear->setText(QString::number(year < kFirstYear ? kLastYear : year > kLastYear ? kFirstYear : year));
}

QString TMarketWorkDayForm::SelectedType() const {
    const QTreeWidgetItem* item = listViewTradeDay->currentItem();
    return item ? item->text(0) : QStringLiteral("00");
}

// Rebuilds the list and selects the entry with the given code, or "00" when the code is empty. The
// grid, the buttons and the end date are not touched; callers see to those.
void TMarketWorkDayForm::LoadCalendarTypes(const QString& code) {
    listViewTradeDay->clear();
    std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(
        QStringLiteral("select c_lemma_item,vc_item_name from tdictionary where l_dictionary_no = 10084 and "
                       "c_lemma_item <> '!' order by c_lemma_item"));
    const QString wanted = code.isEmpty() ? QStringLiteral("00") : code;
    QTreeWidgetItem* chosen = nullptr;
    for (; !rows->Eof(); rows->Next()) {
        auto* item = new QTreeWidgetItem(listViewTradeDay, {rows->Fields(0)->AsString(), rows->Fields(1)->AsString()});
        if (item->text(0) == wanted) {
            chosen = item;
        }
    }
    // A code that is not in the list falls back to the first entry. With an empty list this is a
    // null item, nothing is selected, and SelectedType answers "00".
    if (!chosen) {
        chosen = listViewTradeDay->topLevelItem(0);
    }
    listViewTradeDay->setCurrentItem(chosen);
    // During construction the form is not visible yet, and the focus is then left alone.
    if (isVisible()) {
        listViewTradeDay->setFocus();
    }
}

// Brings the form in line with the selected type. The grid is cleared first, so a type without
// days does not keep showing those of the previous one.
void TMarketWorkDayForm::listViewTradeDayClick() {
    ClearGrid();
    m_selectedIndex = listViewTradeDay->currentIndex().row();
    const QString type = SelectedType();
    const QString quoted = QuotedStr(type);
    // Deleting needs a type other than "00" that no row of tmarketinfo refers to. Otherwise a
    // market would be left pointing to a calendar that is gone.
    btnDelete->setEnabled(
        type != u"00" &&
        ExecuteSQL(QStringLiteral(" select count(vc_tradeday_type) from tmarketinfo where  vc_tradeday_type = ") +
                   quoted)
                .toInt() == 0);
    const bool editable =
        ExecuteSQL(QStringLiteral("select c_allow_edit from tdictionary where l_dictionary_no = 10084 "
                                  "and c_lemma_item = ") +
                   quoted)
            .toString() == u"1";
    btnModify->setEnabled(editable);
    // An entry whose c_allow_edit is not "1" can be neither changed nor deleted, whatever the
    // check above has found.
    if (!editable) {
        btnDelete->setEnabled(false);
    }
    // Asks for any day of this type, not just for the shown month. A type that has days elsewhere
    // gives an empty month without the hint.
    if (ExecuteSQL(QStringLiteral(" select count(vc_tradeday_type) from tmarkettradeday where  vc_tradeday_type = ") +
                   quoted)
            .toInt() > 0) {
        lblHint->hide();
        LoadMonth(Year(), Month(), type);
    } else {
        const QTreeWidgetItem* item = listViewTradeDay->currentItem();
        lblHint->setText(QStringLiteral("市场交易日表中暂无交易日类型为[") + (item ? item->text(1) : QString()) +
                         QStringLiteral("]的维护信息,请追加数据!"));
        lblHint->show();
    }
    ShowCalendarEnd(type);
}

// Gives each day cell a fresh empty item; setItem deletes the one it replaces. LoadMonth and
// SetSelectedDays use the items without a null check, so this must have run before either of them.
void TMarketWorkDayForm::ClearGrid() {
    for (int row = 1; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            SGrid->setItem(row, column, new QTableWidgetItem(QString()));
        }
    }
}

// Reads the table anew when flags are about to change, so that SetSelectedDays writes only to days
// that still exist, whatever the grid shows.
QSet<int> TMarketWorkDayForm::monthDates(const QString& type) const {
    // Dates are integers of the form yyyymmdd: June 2024 runs from 20240601 to 20240630.
    const int first = Year() * 10000 + Month() * 100 + 1;
    const int last = Year() * 10000 + Month() * 100 + QDate(Year(), Month(), 1).daysInMonth();
    std::unique_ptr<TQMQuery> rows =
        ExecuteSQLQuery(QStringLiteral("select * from tmarkettradeday where l_date >= ") + QString::number(first) +
                        QStringLiteral(" and l_date <=                                ") + QString::number(last) +
                        QStringLiteral(" and vc_tradeday_type =                       ") + QuotedStr(type) +
                        QStringLiteral(" order by l_date                              "));
    QSet<int> dates;
    for (; !rows->Eof(); rows->Next()) {
        dates.insert(int(rows->FieldByName(QStringLiteral("l_date"))->AsInteger()));
    }
    return dates;
}

// Fills the cells from the stored days of one month. It does not blank the other cells, so callers
// run ClearGrid first.
void TMarketWorkDayForm::LoadMonth(int year, int month, const QString& type) {
    const int first = year * 10000 + month * 100 + 1;
    const QDate firstDay(year, month, 1);
    std::unique_ptr<TQMQuery> rows =
        ExecuteSQLQuery(QStringLiteral("select * from tmarkettradeday where l_date >= ") + QString::number(first) +
                        QStringLiteral(" and l_date <=                                ") +
                        QString::number(first - 1 + firstDay.daysInMonth()) +
                        QStringLiteral(" and vc_tradeday_type =                       ") + QuotedStr(type) +
                        QStringLiteral(" order by l_date                              "));
    // Keyed by the full date, so that a day without a row can be told from a day with an unusual
    // flag.
    QHash<int, QString> flags;
    for (; !rows->Eof(); rows->Next()) {
        flags.insert(int(rows->FieldByName(QStringLiteral("l_date"))->AsInteger()),
                     rows->FieldByName(QStringLiteral("c_trade_flag"))->AsString());
    }
    // Just the day of the month is kept, so the cell with this number becomes the current one in
    // whichever month is shown.
    const int businessDay = GetInitDate() % 100;
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0, the first column.
    // 1 June 2024 is a Saturday, so it gets cell 6, which is row 1, column 6. Day 2 gets cell 7,
    // row 2, column 0, and day 30 gets cell 35, row 6, column 0.
    int cell = firstDay.dayOfWeek() % 7;
    // A month without any stored day skips the loop, which leaves the grid blank and the current
    // cell where it was.
    for (int day = 1; day <= firstDay.daysInMonth() && !flags.isEmpty(); ++day, ++cell) {
        const QString flag = flags.value(first - 1 + day);
        // A day without a row stays empty, which SGridDblClick and SetSelectedDays take as
        // "nothing to change". Flags other than "1" and "2" are shown as "3".
        const QString text = !flags.contains(first - 1 + day)
                                 ? QString()
                                 : DayCellText(day, flag == u"1" || flag == u"2" ? flag : QStringLiteral("3"));
        SGrid->item(1 + cell / 7, cell % 7)->setText(text);
        if (day == businessDay) {
            SGrid->setCurrentCell(1 + cell / 7, cell % 7);
        }
    }
}

void TMarketWorkDayForm::ShowCalendarEnd(const QString& type) {
    // Sorted downwards, so the value taken from the first row is the latest date of the calendar.
    const int last = ExecuteSQL(QStringLiteral(" select l_date from tmarkettradeday where vc_tradeday_type = ") +
                                QuotedStr(type) + QStringLiteral(" order by l_date desc"))
                         .toInt();
    if (last > 0) {
        lblSetTo->show();
        lblEndDate->show();
        lblEndDate->setText(DateIntToText(QString::number(last)));
        // Proposes the first day that AppendDays would accept. After 20241231 that is 20250101.
        dtpAppendTo->SetDateInt(DateIntAddDays(last, 1));
    } else {
        lblSetTo->hide();
        lblEndDate->hide();
        // A calendar without days is offered the server date read when the form was opened, which
        // is also the first day AppendDays would insert.
        dtpAppendTo->SetDateInt(DateToDateInt(m_startDate.date()));
    }
}

// Reloads the grid alone. The buttons, the hint and the end date depend on the type and not on the
// month, so they can stay.
void TMarketWorkDayForm::CmbMonthChange() {
    ClearGrid();
    LoadMonth(Year(), Month(), SelectedType());
}

void TMarketWorkDayForm::SpBtnYearUpClick() {
    setYear(Year() + 1);
    CmbMonthChange();
}

void TMarketWorkDayForm::SpBtnYearDownClick() {
    setYear(Year() - 1);
    CmbMonthChange();
}

void TMarketWorkDayForm::btnLastMonthClick() {
    // From January the step goes to December of the year before, so January 2024 leads to December
    // 2023. Through the wrap in setYear, January 1980 leads to December 2099.
    if (CmbMonth->currentIndex() == 0) {
        CmbMonth->setCurrentIndex(11);
        setYear(Year() - 1);
    } else {
        CmbMonth->setCurrentIndex(CmbMonth->currentIndex() - 1);
    }
    CmbMonthChange();
}

void TMarketWorkDayForm::btnNextMonthClick() {
    // The mirror of btnLastMonthClick: December leads to January of the next year, and December
    // 2099 to January 1980.
    if (CmbMonth->currentIndex() == 11) {
        CmbMonth->setCurrentIndex(0);
        setYear(Year() + 1);
    } else {
        CmbMonth->setCurrentIndex(CmbMonth->currentIndex() + 1);
    }
    CmbMonthChange();
}

void TMarketWorkDayForm::SGridDblClick() {
    const QTableWidgetItem* item = SGrid->currentItem();
    // Weekday names and cells without a stored day cannot be toggled; the user is told to append
    // days first.
    if (!item || SGrid->currentRow() == 0 || item->text().isEmpty()) {
        ShowInfoBox(QStringLiteral("市场交易日表中无维护信息,请追加数据!"));
        return;
    }
    // Toggles between two states: flag "1" becomes 2, while "2" and "3" both become 1. Flag 3 can
    // be set with its button only.
    SetSelectedDays(item->text().section(u';', 1, 1) == u"1" ? 2 : 1, SelectedType());
}

void TMarketWorkDayForm::btnWorkDaySetClick() {
    SetSelectedDays(1, SelectedType());
}

void TMarketWorkDayForm::btnNotWorkDaySetClick() {
    SetSelectedDays(2, SelectedType());
}

void TMarketWorkDayForm::qmbtbtnOnlyTradeDayClick() {
    SetSelectedDays(3, SelectedType());
}

// Collects one update per changed day, runs them all as one block, and then sends the messages and
// writes the log. Without a selection nothing happens.
void TMarketWorkDayForm::SetSelectedDays(int flag, const QString& type) {
    const QList<QTableWidgetSelectionRange> ranges = SGrid->selectedRanges();
    if (ranges.isEmpty()) {
        return;
    }
    const QTableWidgetSelectionRange range = ranges.first();
    // Year and month as yyyymm, to which a day is added below: 202406 * 100 + 15 gives 20240615.
    const int month = Year() * 100 + Month();
    const QString newFlag = QString::number(flag);
    QString statements;
    QString logText;
    QList<int> changed;
    try {
        const QSet<int> dates = monthDates(type);
        // Starts at row 1 at the earliest, since a selection may include the weekday names.
        for (int row = std::max(1, range.topRow()); row <= range.bottomRow(); ++row) {
            for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
                QTableWidgetItem* cell = SGrid->item(row, column);
                const QString day = cell->text().section(u';', 0, 0);
                const QString oldFlag = cell->text().section(u';', 1, 1);
                const int date = month * 100 + day.toInt();
                // Passes over blank cells, days that already have the wanted flag, and days no
                // longer in the table. No update, message or log entry arises for them.
                if (day.isEmpty() || oldFlag == newFlag || !dates.contains(date)) {
                    continue;
                }
                statements += QStringLiteral(" update tmarkettradeday set c_trade_flag = '") + newFlag +
                              QStringLiteral("' where l_date = ") + QString::number(date) +
                              QStringLiteral(" and vc_tradeday_type = ") + QuotedStr(type) + u';';
                cell->setText(DayCellText(day.toInt(), newFlag));
                changed.append(date);
                logText += QStringLiteral("交易日类型：[") + type + QStringLiteral("],") + QStringLiteral("日期：[") +
                           QString::number(date) + QStringLiteral("],") + u'[' + stateName(oldFlag) + arrowText(flag);
            }
        }
        // When every selected day was passed over there is nothing to run, and an empty block is
        // not sent.
        if (!statements.isEmpty()) {
            runBlock(statements);
        }
        // Sent after the block has committed. If it fails, the exception skips the messages and
        // the log, so nobody is told of a change that was rolled back.
        for (int date : changed) {
            SysSendMsg(QStringLiteral("TMarketTradeDay|") + type + u'|' + QString::number(date), 3);
        }
        if (!logText.isEmpty()) {
            WriteOperateLog(3, QStringLiteral("交易日设置"), logText);
        }
    } catch (const MavuError&) {
        ShowInfoBox(QStringLiteral("交易日设置失败！"));
        return;
    }
    const QString lastDay = SGrid->item(range.bottomRow(), range.rightColumn())->text().section(u';', 0, 0);
    // Looks at the bottom right cell of the selection. With a current date of 20240614 and that
    // cell on 20 June, 20240614 < 20240620 holds and the markets are refreshed.
    if (!lastDay.isEmpty() && GetInitDate() < month * 100 + lastDay.toInt()) {
        SynchronizeMarkets(type);
    }
}

void TMarketWorkDayForm::SynchronizeMarkets(const QString& type) {
    const int business = GetInitDate();
    try {
        std::unique_ptr<TQMQuery> markets = ExecuteSQLQuery(
            QStringLiteral("select c_market_no from tmarketinfo where vc_tradeday_type=") + QuotedStr(type));
        QString statements;
        for (; !markets->Eof(); markets->Next()) {
            const QString market = markets->Fields(0)->AsString();
            const int last = GetTradeDate(business, -1, market, 2, 0);
            const int next = GetTradeDate(business, 1, market, 2, 0);
            statements += QStringLiteral("  update tmarketinfo t           ") +
                          QStringLiteral("     set L_LAST_TRADE_DATE =  ") + QString::number(last) +
                          QStringLiteral(" , ") + QStringLiteral("         L_NEXT_TRADE_DATE = ") +
                          QString::number(next) + QStringLiteral("   where vc_tradeday_type=") + QuotedStr(type) +
                          QStringLiteral(" ; ");
            const bool lastMarket = markets->RecNo() == markets->RecordCount();
            // Runs what has been gathered once it is long enough, and at the last market in any
            // case, so that a short remainder is not left over.
            if (statements.size() > kBlockLength || lastMarket) {
                ExecuteSQLCmd(kBlockBegin + statements +
                              QStringLiteral(" commit; exception when others then "
                                             "rollback; raise; end;"));
                statements.clear();
            }
            SysSendMsg(QStringLiteral("TMarketinfo|") + market, 3);
            WriteOperateLog(3, QStringLiteral("交易日同步到交易市场表"),
                            QStringLiteral("更新当前交易市场表(Marketinfo)中的上一交易日与下一交易日"));
        }
    } catch (const MavuError& error) {
        // Errors end here and are not passed on. The flag changes were committed earlier in a
        // block of their own and stay in force.
        ShowInfoBox(QStringLiteral("同步Marketinfo 信息出错：") + error.message());
        WriteOperateLog(3, QStringLiteral("交易日同步到交易市场表出错"), error.message());
    }
}

void TMarketWorkDayForm::setActionsEnabled(bool enabled) {
    for (QPushButton* b : {btnAddSet, btnWorkDaySet, btnNotWorkDaySet, qmbtbtnOnlyTradeDay}) {
        b->setEnabled(enabled);
    }
}

// The four buttons that write days are locked while the insert runs, so a second click cannot
// start it again. A refused date range or a failed insert makes AppendDays return normally, and
// the buttons are released then too.
void TMarketWorkDayForm::btnAddSetClick() {
    setActionsEnabled(false);
    AppendDays(SelectedType());
    setActionsEnabled(true);
}

void TMarketWorkDayForm::AppendDays(const QString& type) {
    const int lastDate = ExecuteSQL(QStringLiteral("select l_date from tmarkettradeday where vc_tradeday_type = ") +
                                    QuotedStr(type) + QStringLiteral(" order by l_date desc "))
                             .toInt();
    const QDate appendTo = dtpAppendTo->DateTime().date();
    // The last day already covered. For a calendar without days it is the day before the server
    // date, so that the loop, which starts one day later, begins with the server date itself.
    const QDate base = lastDate > 0 ? DateIntToDate(lastDate) : m_startDate.date().addDays(-1);
    // A calendar that has days can only grow forwards: if it ends on 20241231, choosing 20241231
    // or earlier is refused.
    if (lastDate > 0 ? appendTo <= base : appendTo < base) {
        ShowInfoBox(QStringLiteral("日期范围错误!"));
        return;
    }
    QString statements;
    QString logText;
    // Writes one block with its log entry and empties both texts for the next. Each block commits
    // by itself, so days from earlier blocks remain if a later one fails; a new attempt reads the
    // last stored date and continues from there.
    const auto flush = [&] {
        runBlock(statements);
        WriteOperateLog(3, QStringLiteral("追加交易日"), logText);
        statements.clear();
        logText.clear();
    };
    try {
        for (QDate day = base.addDays(1); day <= appendTo; day = day.addDays(1)) {
            const int week = day.dayOfWeek();
            // Qt numbers Saturday 6 and Sunday 7. Saturday 15 June 2024 is stored with flag '2'
            // and l_week 6, Monday the 17th with '1' and 1. Holidays on weekdays also get '1' and
            // have to be changed in the grid afterwards.
            const bool weekend = week >= 6;
            const QString date = QString::number(DateToDateInt(day));
            statements += QStringLiteral("insert into tmarkettradeday (vc_tradeday_type,l_date,c_trade_flag,l_week) "
                                         "values ( ") +
                          QuotedStr(type) + u',' + date + u',' +
                          QuotedStr(weekend ? QStringLiteral("2") : QStringLiteral("1")) + u',' +
                          QString::number(week) + QStringLiteral("); ");
            logText += QStringLiteral("交易日类型：[") + type + QStringLiteral("],") + QStringLiteral("日期：[") +
                       date + QStringLiteral("],") + QStringLiteral("是否工作日：[") +
                       (weekend ? QStringLiteral("非工作日") : QStringLiteral("工作日")) + QStringLiteral("] ");
            if (statements.size() > kBlockLength) {
                flush();
            }
        }
        // The days since the last full block, which for a short range are all of them.
        if (!statements.isEmpty()) {
            flush();
        }
    } catch (const MavuError&) {
        ShowInfoBox(QStringLiteral("追加交易日信息失败！"));
        return;
    }
    // Names the table without a type or date, unlike the message per day in SetSelectedDays, since
    // a whole range has been added.
    SysSendMsg(QStringLiteral("TMarketTradeDay"), 0);
    // Moves to the month of the last appended day before the refresh, which reads month and year
    // and also renews the end date and the next proposal.
    CmbMonth->setCurrentIndex(appendTo.month() - 1);
    setYear(appendTo.year());
    listViewTradeDayClick();
}

void TMarketWorkDayForm::btnAddClick() {
    QString code;
    // Goes on only if the dialog returns 0 and has handed back a code. The new type is then
    // selected, and the full refresh shows the hint if it has no days yet.
    if (EditCalendarType(TEditMode::Add, QString(), code) == 0 && !code.isEmpty()) {
        LoadCalendarTypes(code);
        listViewTradeDayClick();
        SysSendMsg(QStringLiteral("TDICTIONARY"), 0);
    }
}

void TMarketWorkDayForm::btnModifyClick() {
    const QString type = SelectedType();
    QString code;
    // Type "00" is refused here even when its button is enabled. Only the list is reloaded
    // afterwards; the grid and the end date keep what they show.
    if (type != u"00" && EditCalendarType(TEditMode::Modify, type, code) == 0 && !code.isEmpty()) {
        LoadCalendarTypes(code);
        SysSendMsg(QStringLiteral("TDICTIONARY"), 0);
    }
}

void TMarketWorkDayForm::btnDeleteClick() {
    const QString type = SelectedType();
    if (type == u"00" || !AskYesNo(1, QStringLiteral("确定删除序号[") + type + QStringLiteral("]交易日类型吗?"))) {
        return;
    }
    // The name is needed for the log and must be read now, because LoadCalendarTypes clears the
    // list and destroys the item.
    const QTreeWidgetItem* item = listViewTradeDay->currentItem();
    const QString name = item ? item->text(1) : QString();
    // The item and its days go together or not at all.
    runBlock(QStringLiteral(" delete from tdictionary where l_dictionary_no = 10084 and c_lemma_item = ") +
             QuotedStr(type) + u';' + QStringLiteral(" delete from tmarkettradeday where vc_tradeday_type = ") +
             QuotedStr(type) + u';');
    LoadCalendarTypes(QStringLiteral("00"));
    // Set by hand because listViewTradeDayClick is not called here. The selection goes back to
    // "00", which both handlers refuse anyway.
    btnModify->setEnabled(false);
    btnDelete->setEnabled(false);
    WriteOperateLog(3, QStringLiteral("删除市场交易日分套类型"),
                    QStringLiteral("删除市场交易日分套类型") + QStringLiteral(",序号为:") + type +
                        QStringLiteral(",交易日类型名称为:") + name);
    SysSendMsg(QStringLiteral("TDICTIONARY"), 0);
    SysSendMsg(QStringLiteral("TMarketTradeDay"), 0);
}

void TMarketWorkDayForm::btnCloseClick() {
    close();
}
