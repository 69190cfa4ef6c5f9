// Precompiled once for every library: the Qt and standard headers nearly every file includes, and
// the widget headers a third of them include (a file that does not use them pays nothing measurable).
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
#include <array>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
