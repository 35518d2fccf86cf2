// Sample for check_user_texts.py: it must name exactly the lines marked
// "caught" below. Not built.
// Комментарий на русском: не текст программы.
void sample()
{
    label->setText(tr("Готово"));
    const QString word = QCoreApplication::translate("Ctx", "Перевод").arg(QStringLiteral("plain"));
    const char *name = QT_TRANSLATE_NOOP("Ctx", "Имя");
    box->setText(QStringLiteral("Забыто")); // caught
    const QString joined = QString::fromUtf8("Тоже "  // caught
                                             "забыто"); // caught
    tr(QStringLiteral("Внутри").toUtf8()); // caught: lupdate cannot read it there
    const auto raw = R"x(Сырой "текст")x"; // caught
    const int thousand = 1'000;
    const char quote = '"';
    /* box->setText("Закомментировано"); */
    label->setText(tr("Снова %1").arg(thousand));
}
