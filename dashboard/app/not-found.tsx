import './globals.css';
import { PageContainer } from '@/components/ui/page-container';
import { PageState } from '@/components/ui/page-state';

export default function NotFound() {
  return (
    <PageContainer>
      <PageState kind="loading" />
    </PageContainer>
  );
}
