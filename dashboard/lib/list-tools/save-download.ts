// Saving a file the page holds: a temporary object address behind a link with a download name.

/** Offers `file` as a download named `name`. */
export function saveDownload(file: Blob, name: string): void {
  const url = URL.createObjectURL(file);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.rel = 'noopener';
  link.style.display = 'none';
  document.body.append(link);
  try {
    link.click();
  } finally {
    link.remove();
    // Some web views read the address only after the click has returned; it is freed once they surely have.
    setTimeout(() => URL.revokeObjectURL(url), 10_000);
  }
}
