#include "app/ReferenceLookup.h"

#include "app/Settings.h"
#include "making/ReferenceFile.h"

QString nearestReferenceText(const huemix::ReferenceColors& references, huemix::Color color)
{
    const auto nearest = references.nearest(color);
    return nearest ? huemix::formatNearestReference(*nearest, references.syntax()) : QString();
}

huemix::ReferenceColors readChosenReferences()
{
    const QString path = settings::GetProfileString(settings::kSectionReference, settings::kReferenceFile);
    if (path.isEmpty())
        return {};
    const huemix::ReferenceFile file = huemix::readReferenceFile(path);
    return file.error.isEmpty() ? file.colors : huemix::ReferenceColors();
}
