#pragma once

#include <QString>

// The label of a progress dialog for `done` of `total` rows of `action`
// ("导出", "导入", "删除", "打印", "上传"), worded in the UI language.
QString progressLabel(int done, int total, const QString &action, const QString &language);
