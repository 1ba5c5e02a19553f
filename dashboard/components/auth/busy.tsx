import { LoaderCircle } from 'lucide-react';

/** The spinner beside a busy button's text. */
export const Spinner = () => <LoaderCircle aria-hidden="true" className="size-4 animate-spin" />;
