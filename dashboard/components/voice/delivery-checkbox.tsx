'use client';

/** "Conversational delivery": saved with the voice when it changes. */
export function DeliveryCheckbox({
  checked,
  disabled,
  onChange,
}: {
  checked: boolean;
  disabled: boolean;
  onChange: (checked: boolean) => void;
}) {
  return (
    <label className="ruvo-glass flex items-start gap-3 p-4">
      <input
        type="checkbox"
        checked={checked}
        disabled={disabled}
        onChange={(event) => onChange(event.target.checked)}
        className="mt-1 size-4 accent-ruvo-brass"
      />
      <span className="flex flex-col gap-0.5">
        <span className="font-semibold text-ruvo-text">Conversational delivery</span>
        <span className="text-body text-ruvo-text-secondary">
          Makes Ruvo sound more like a person — spoken numbers and short “got it” pauses. Off until you turn it on.
        </span>
      </span>
    </label>
  );
}
