#include "window/overflow_message.h"

#include "window/to_qstring.h"

namespace kelvaro {

QString OverflowMessage(const OverflowError& error) {
  const QString value = ToQString(error.value());
  const QString stopped =
      QStringLiteral(" Изчислението спря на тази стъпка; написаното дотук остава.");
  if (error.kind() == NumberKind::Real) {
    return QStringLiteral("Числото %1 е твърде голямо за реално число (%2 бита).")
               .arg(value)
               .arg(error.bits()) +
           stopped;
  }
  const qint64 limit = qint64{1} << (error.bits() - 1);
  return QStringLiteral("Числото %1 не се побира в %2-битово цяло число (от %3 до %4).")
             .arg(value)
             .arg(error.bits())
             .arg(-limit)
             .arg(limit - 1) +
         stopped;
}

}  // namespace kelvaro
