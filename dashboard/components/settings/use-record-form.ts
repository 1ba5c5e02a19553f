'use client';
// A screen's form over a stored record: filled when the record arrives and again whenever its content changes (a
// reload after a save, an update from elsewhere), but not when a read brings the same content back, so what the
// user is typing stays.
import { useEffect, useState } from 'react';

export function useRecordForm<Record, Form>(record: Record | undefined, toForm: (record: Record | undefined) => Form) {
  const [form, setForm] = useState<Form>(() => toForm(record));
  const content = record === undefined ? undefined : JSON.stringify(record);
  useEffect(() => {
    if (content === undefined) return;
    setForm(toForm(JSON.parse(content) as Record));
    // The content stands for the record; `toForm` is a pure function of it.
  }, [content]);
  const update = <Key extends keyof Form>(key: Key, value: Form[Key]) =>
    setForm((current) => ({ ...current, [key]: value }));
  return { form, setForm, update };
}
