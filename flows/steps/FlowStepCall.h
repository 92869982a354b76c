#pragma once

#include <QString>

#include "common/comm/FlowStepRun.h"
#include "common/valuation/MainQuery.h"

// What every flow step shares: the parameter record, progress lines and the rows of TFlowInfo.

/// The parameter record of the flow steps: fields 0 to 12 of the parameter text in Item0 to Item12, Item13
/// empty. The texts are UTF-8 and belong to the record; FreeCallFuncParam frees both.
struct TCallFuncParam {
    char* Item0;
    char* Item1;
    char* Item2;
    char* Item3;
    char* Item4;
    char* Item5;
    char* Item6;
    char* Item7;
    char* Item8;
    char* Item9;
    char* Item10;
    char* Item11;
    char* Item12;
    char* Item13;
};

/// A new record of the fields of `params`; nullptr with errMsg "解析参数出错。" when it cannot be made.
TCallFuncParam* GetParams(const QString& params, QString& errMsg);
/// Frees a record of GetParams (nullptr is ignored).
void FreeCallFuncParam(TCallFuncParam* record);

/// Hands a progress line to the flow library: 0 when the procedure was called, -1 when the library or the
/// procedure is unavailable (logged, shown, nothing raised) or a name is empty (nothing logged or shown).
int RunDLLProcedure(const QString& libraryName, const QString& procName, int level, const QString& flowName,
                    const QString& text, int reserved1, int reserved2);
/// RunDLLProcedure("stepmill.dll", "FlowAddInfo", level, flowName, text, 0, 0).
void SendFlowInfo(int level, const QString& flowName, const QString& text);

/// The text with its single quotes replaced by 【 and 】 alternately.
QString BracketQuotes(const QString& text);
/// The inserts ("...;" each) of the TFlowInfo lines of one text: one system line for fundIds "0", else one
/// line per fund of the ','-list. Raises MavuError for an infoType that is no integer or a fund list that is
/// neither "0" nor a list of integers.
void BuildFlowInfoSQL(const QString& infoType, const QString& flowName, const QString& text, const QString& fundIds,
                      QString& sql);
