'use client';
// A screen's form over a stored record: filled when the record arrives and again whenever its content changes (a
// reload after a save, an update from elsewhere), but not when a read brings the same content back, so what the
// user is typing stays. The refill happens in the render that sees the new content, so the form never shows the
// defaults for a frame once the record is there.
import { useState } from 'react';

export function useRecordForm<Record, Form>(record: Record | undefined, toForm: (record: Record | undefined) => Form) {
  const content = record === undefined ? undefined : JSON.stringify(record);
  const [form, setForm] = useState<Form>(() => toForm(record));
  const [filledFrom, setFilledFrom] = useState(content);
  if (content !== undefined && content !== filledFrom) {
    setFilledFrom(content);
    setForm(toForm(record));
  }
  const update = <Key extends keyof Form>(key: Key, value: Form[Key]) =>
    setForm((current) => ({ ...current, [key]: value }));
  return { form, setForm, update };
}
