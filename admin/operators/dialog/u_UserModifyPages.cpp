// The operator dialog's role, station, time and contract pages and the popup of their lists.
#include <QAction>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "admin/operators/dialog/StationFilterModel.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

namespace {

QListWidget* list(QWidget* owner, const char* name) {
    auto* control = new QListWidget(owner);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QListWidget* hiddenList(QWidget* owner, const char* name) {
    QListWidget* control = list(owner, name);
    control->hide();
    return control;
}

TQmEdit* edit(QWidget* owner, const char* name, int maxLength) {
    auto* control = new TQmEdit(owner);
    control->setObjectName(QString::fromLatin1(name));
    control->SetMaxLength(maxLength);
    return control;
}

TQmDateTimePicker* datePicker(QWidget* owner, const char* name) {
    auto* control = new TQmDateTimePicker(owner);
    control->setObjectName(QString::fromLatin1(name));
    control->SetShowCheckbox(true);
    return control;
}

QPushButton* button(QWidget* owner, const char* name, const char* caption) {
    auto* control = new QPushButton(QString::fromUtf8(caption), owner);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QAction* action(QMenu* menu, const char* name, const char* caption, const char* keys) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    return item;
}

QLabel* label(QWidget* owner, const char* text) {
    return new QLabel(QString::fromUtf8(text), owner);
}

} // namespace

void TFrmUserModify::buildRoleTab() {
    clb_role = list(TabSheet3, "clb_role");
    cbCheck = hiddenList(TabSheet3, "cbCheck");
    auto* layout = new QVBoxLayout(TabSheet3);
    layout->addWidget(clb_role);
}

void TFrmUserModify::buildStationTab() {
    QWidget* p = TabSheet4;
    edtStationNetCard = edit(p, "edtStationNetCard", 12);
    edtStationDiskSeral = edit(p, "edtStationDiskSeral", 128);
    edtStationName = edit(p, "edtStationName", 64);
    edtStationNo = edit(p, "edtStationNo", 20);
    dtLastLoginTime = datePicker(p, "dtLastLoginTime");
    dtLastLoginTime2 = datePicker(p, "dtLastLoginTime2");
    btnSearchStation = button(p, "btnSearchStation", "查询");
    auto* search = new QGridLayout;
    search->addWidget(label(p, "网卡:"), 0, 0);
    search->addWidget(edtStationNetCard, 0, 1);
    search->addWidget(label(p, "磁盘号:"), 0, 2);
    search->addWidget(edtStationDiskSeral, 0, 3);
    search->addWidget(label(p, "站点名称:"), 0, 4);
    search->addWidget(edtStationName, 0, 5);
    search->addWidget(label(p, "站点序号:"), 1, 0);
    search->addWidget(edtStationNo, 1, 1);
    search->addWidget(label(p, "最后登录时间:"), 1, 2);
    search->addWidget(dtLastLoginTime, 1, 3);
    search->addWidget(label(p, "~ "), 1, 4, Qt::AlignRight);
    search->addWidget(dtLastLoginTime2, 1, 5);
    search->addWidget(btnSearchStation, 1, 6);
    m_stationModel = new QStandardItemModel(0, scColumnCount, this);
    m_stationModel->setHorizontalHeaderLabels(
        {QStringLiteral("选择"), QStringLiteral("站点名称"), QStringLiteral("最后登录日期"), QStringLiteral("站点序号"),
         QStringLiteral("网卡地址"), QStringLiteral("硬盘VOL序号"), QStringLiteral("站点IP")});
    m_stationFilter = new TStationFilterModel(this);
    m_stationFilter->setSourceModel(m_stationModel);
    gridStation = new QTableView(p);
    gridStation->setObjectName(QStringLiteral("gridStation"));
    gridStation->setModel(m_stationFilter);
    gridStation->setToolTip(QStringLiteral("Del可删除\r\nIns可新增\r\n双击可修改"));
    gridStation->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridStation->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridStation->verticalHeader()->hide();
    gridStation->horizontalHeader()->setStretchLastSection(true);
    gridStation->setColumnWidth(scName, 160);
    gridStation->setColumnWidth(scStationNo, 200);
    gridStation->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(p);
    layout->addLayout(search);
    layout->addWidget(gridStation);
    connect(btnSearchStation, &QPushButton::clicked, this, reported([this] { btnSearchStationClick(); }));
    connect(gridStation, &QTableView::doubleClicked, this, reported([this] { N18Click(); }));
}

void TFrmUserModify::buildTimeTab() {
    QWidget* p = TabSheet5;
    lb_time = list(p, "lb_time");
    lbcheck = hiddenList(p, "lbcheck");
    qmedtbegin = edit(p, "qmedtbegin", 6);
    qmedtend = edit(p, "qmedtend", 6);
    qmedtbegin->SetKind(heInteger);
    qmedtend->SetKind(heInteger);
    BtnAdd = button(p, "BtnAdd", "确定");
    BtnDel = button(p, "BtnDel", "删除");
    // The items are two columns of 20 characters: a fixed-pitch font keeps them under their headings.
    lb_time->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QLabel* beginHeading = label(p, "起始时间");
    beginHeading->setFixedWidth(QFontMetrics(lb_time->font()).horizontalAdvance(QString(20, u'0')) +
                                lb_time->frameWidth() + 4);
    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->addWidget(beginHeading);
    header->addWidget(label(p, "终止时间"), 1);
    auto* entry = new QHBoxLayout;
    entry->addWidget(label(p, "起始时间"));
    entry->addWidget(qmedtbegin);
    entry->addWidget(label(p, "终止时间"));
    entry->addWidget(qmedtend);
    entry->addWidget(BtnAdd);
    entry->addWidget(BtnDel);
    auto* layout = new QVBoxLayout(p);
    layout->addLayout(header);
    layout->addWidget(lb_time);
    layout->addLayout(entry);
    layout->addWidget(label(p, "时间格式为时分秒，分和秒都是2位整数，\n小时可以是1位或2位整数，如90000表示\n"
                               "（早9点）和153000表示（下午3点半）。"));
    connect(BtnAdd, &QPushButton::clicked, this, reported([this] { BtnAddClick(); }));
    connect(BtnDel, &QPushButton::clicked, this, reported([this] { BtnDelClick(); }));
}

void TFrmUserModify::buildContractTab() {
    chklstContract = list(tabInvestContractType, "chklstContract");
    chklstCheckContract = hiddenList(tabInvestContractType, "chklstCheckContract");
    auto* layout = new QVBoxLayout(tabInvestContractType);
    layout->addWidget(chklstContract);
}

void TFrmUserModify::buildPopup() {
    PM_MUL = new QMenu(this);
    PM_MUL->setObjectName(QStringLiteral("PM_MUL"));
    N1 = action(PM_MUL, "N1", "全部选中", "Ctrl+A");
    N2 = action(PM_MUL, "N2", "全部取消", "Ctrl+U");
    N3 = action(PM_MUL, "N3", "反向选择", "Ctrl+O");
    N17 = action(PM_MUL, "N17", "新增站点", "Ins");
    N18 = action(PM_MUL, "N18", "修改站点", "Ctrl+E");
    N4 = action(PM_MUL, "N4", "删除站点", "Del");
    connect(N1, &QAction::triggered, this, reported([this] { N1Click(); }));
    connect(N2, &QAction::triggered, this, reported([this] { N2Click(); }));
    connect(N3, &QAction::triggered, this, reported([this] { N3Click(); }));
    connect(N17, &QAction::triggered, this, reported([this] { N17Click(); }));
    connect(N18, &QAction::triggered, this, reported([this] { N18Click(); }));
    connect(N4, &QAction::triggered, this, reported([this] { N4Click(); }));
    for (QWidget* owner :
         {static_cast<QWidget*>(clb_role), static_cast<QWidget*>(gridStation), static_cast<QWidget*>(chklstContract)}) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(owner, &QWidget::customContextMenuRequested, this,
                [this, owner](const QPoint& at) { PM_MUL->popup(owner->mapToGlobal(at)); });
    }
}
