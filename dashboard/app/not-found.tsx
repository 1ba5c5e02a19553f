import './globals.css';
import type { Metadata } from 'next';
import { NotFoundScreen } from '@/components/errors/not-found-screen';
import { DEFAULT_PAGE_META } from '@/lib/page-meta';

export const metadata: Metadata = { title: DEFAULT_PAGE_META.title };

export default function NotFound() {
  return <NotFoundScreen exportedOn={new Date()} />;
}
