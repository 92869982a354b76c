#pragma once

#include <functional>

#include <QString>

class QAbstractButton;
class TClsBase;

/// What a window's import button gives the parser run it starts.
struct TImportLaunch {
    QAbstractButton* Button = nullptr; ///< disabled while the import runs
    QString ErrorPrefix;               ///< before the message of an error ("债券基础信息导入出错:")
    QString InitFailText = QStringLiteral("数据导入初始化失败");
};

/// The import handler of the windows that launch a parser: the parser is made by `create` on the first press
/// (owned by the window) and kept in `parser`; it is initialised on the main database, its configuration shown
/// modally and, on OK, its progress form shown and the import run under the hourglass. True when the import
/// ran (the window then refreshes what it shows); an error shows the window's prefix and the message, and
/// gives false, as does a `create` that gives no parser.
bool LaunchImportParser(TClsBase*& parser, const std::function<TClsBase*()>& create, const TImportLaunch& launch);
