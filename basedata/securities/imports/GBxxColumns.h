/*
 * Holds the column layout of the share-capital file as one compile-time table, shared by the cell
 * check and the import settings dialog. The cell check finds captions by position, while the
 * dialog prints the table from top to bottom, so the order of the entries is part of their
 * meaning. An array with fewer than 55 entries would still compile and end in null pointers.
 */
#pragma once

#include <array>

/// One column of the share-capital file: its caption, its staging column and whether it is required.
struct TGBxxColumn {
    // UTF-8 text, to be read with fromUtf8; the cell check puts it into its error messages.
    const char* caption;
    const char* column;
    // One of 必填, 可填 or 不填, printed as it stands in the dialog's field list. The cell check does
    // not read it.
    const char* entry;
};

/// The 55 columns of the share-capital file in file order (the staging table's order).
inline constexpr std::array<TGBxxColumn, 55> kGBxxColumns{{
    {"证券代码", "ZQDM", "必填"},
    {"总股本", "ZGB", "可填"},
    {"流通股本", "LTGB", "可填"},
    {"市盈率", "SYL", "可填"},
    {"交易市场", "JYSC", "必填"},
    {"靠档股本", "KDGB", "可填"},
    {"参考价格", "CKJG", "可填"},
    {"日期", "RQ", "可填"},
    {"杂项分类", "ZXFL", "可填"},
    {"发行人", "FXR", "可填"},
    {"公允价", "GYJ", "可填"},
    {"公允价2", "GYJ2", "可填"},
    {"原始权益人", "YSQY", "可填"},
    {"网上发行量", "WSFX", "可填"},
    {"网下发行量", "WXFX", "可填"},
    {"发行日期", "FXRQ", "可填"},
    {"网上上市日期", "SSRQ", "可填"},
    {"可流通日期", "LTRQ", "可填"},
    {"最高数量限额", "ZGXE", "可填"},
    {"最低数量限额", "ZDXE", "可填"},
    {"Bloomberg", "PBDM", "可填"},
    {"网下上市日期", "WXSS", "可填"},
    {"RIC", "LTDM", "可填"},
    {"ISIN", "GJDM", "可填"},
    {"CUSIP", "MGDM", "可填"},
    {"SEDOL", "YGDM", "可填"},
    {"证券币种", "ZQBZ", "可填"},
    {"注册国家或地区", "ZCGJ", "可填"},
    {"主营业务所在地", "FXGJ", "可填"},
    {"最小买入数量单位", "MRDW", "可填"},
    {"最小卖出数量单位", "MCDW", "可填"},
    {"证券类别", "ZQLB", "可填"},
    {"资产类别", "ZCLB", "可填"},
    {"证券简称", "ZQJC", "可填"},
    {"证券全称", "ZQQC", "可填"},
    {"风控关联代码", "FKDM", "可填"},
    {"风控关联市场", "FKSC", "可填"},
    {"估值关联代码", "GZDM", "可填"},
    {"估值关联市场", "GZSC", "可填"},
    {"承销机构", "CXJG", "可填"},
    {"委托冻结代码", "WTDM", "可填"},
    {"关联冻结代码", "GLDM", "可填"},
    {"配对关联代码1", "PDM1", "可填"},
    {"配对关联代码2", "PDM2", "可填"},
    {"交易代码", "JYDM", "可填"},
    {"自定义分类", "ZDYFL", "可填"},
    {"参考估值代码", "CKGZ", "可填"},
    {"交易活跃", "JYHY", "可填"},
    {"交易的业务分类", "JYYWFL", "可填"},
    {"长期停牌标志", "CQTPBZ", "可填"},
    {"网上预估中签率", "WSYGZQL", "可填"},
    {"初步询价预估中签率", "CBXJYGZQL", "可填"},
    {"累计询价预估中签率", "LJXJYGZQL", "可填"},
    {"回转交易标识", "HZJYBZ", "不填"},
    {"证券费用子类", "ZQFYZL", "可填"},
}};
