import './globals.css';
import type { Metadata } from 'next';
import { NotFoundPage } from '@/components/errors/not-found-page';
import { DEFAULT_PAGE_META } from '@/lib/page-meta';

export const metadata: Metadata = { title: DEFAULT_PAGE_META.title };

export default function NotFound() {
  return <NotFoundPage exportedOn={new Date()} />;
}
