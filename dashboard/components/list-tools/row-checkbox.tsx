export interface RowCheckboxProps {
  checked: boolean;
  onChange(checked: boolean): void;
  /** The accessible name: "Select <name of the row>". */
  label: string;
}

/** A row's selection box. */
export function RowCheckbox({ checked, onChange, label }: RowCheckboxProps) {
  return (
    <input
      type="checkbox"
      aria-label={label}
      checked={checked}
      onChange={(event) => onChange(event.target.checked)}
      className="size-5 shrink-0 cursor-pointer accent-ruvo-brass"
    />
  );
}
