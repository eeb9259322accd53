#include "ui/qt/QtFileFilters.h"

#include "ui/qt/QtText.h"

namespace keyvane::qt {
namespace {

QStringList patternsOf(const QString& pattern)
{
    QStringList patterns;
    for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts)) {
        if (const QString trimmed = part.trimmed(); !trimmed.isEmpty()) {
            patterns.append(trimmed);
        }
    }
    return patterns;
}

QString withoutListedPatterns(const QString& description, const QStringList& patterns)
{
    for (const QString& listed : {patterns.join(u' '), patterns.join(u';'), patterns.join(u"; ")}) {
        const QString suffix = u'(' + listed + u')';
        if (description.endsWith(suffix)) {
            return description.chopped(suffix.size()).trimmed();
        }
    }
    return description.trimmed();
}

} // namespace

QStringList qtNameFilters(const std::vector<FileFilter>& filters)
{
    QStringList nameFilters;
    for (const FileFilter& filter : filters) {
        const QStringList written = patternsOf(toQString(filter.pattern));
        QStringList patterns;
        for (const QString& pattern : written) {
            patterns.append(pattern == u"*.*" ? QStringLiteral("*") : pattern);
        }
        if (patterns.isEmpty()) {
            patterns.append(QStringLiteral("*"));
        }
        const QString description = withoutListedPatterns(toQString(filter.description), written);
        const QString list = u'(' + patterns.join(u' ') + u')';
        nameFilters.append(description.isEmpty() ? list : description + u' ' + list);
    }
    return nameFilters;
}

} // namespace keyvane::qt
