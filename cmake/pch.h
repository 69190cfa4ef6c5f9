// Precompiled for every library: the Qt and standard headers nearly every file includes.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include <functional>
