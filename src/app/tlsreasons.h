#pragma once

#include <QList>
#include <QSslError>
#include <QString>

// Why a server's certificate was refused, in the operator's words and the
// UI language: not trusted, expired, not yet valid, made for another host,
// revoked; anything else with Qt's own text. One reason per kind, in the
// order met, joined by "; ". Empty for no errors.
QString tlsRefusalReasons(const QList<QSslError> &errors);
